// The baker as an author meets it, on a few files of content. It also misses the game's tables there, and says so.
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Runs the real baker through a shell on a scratch folder, and judges it by its printed lines, its
// exit status and the files that it leaves.
class BakeTest : public testing::Test {
protected:
    void Write(const std::string& source, std::string_view text) const {
        const fs::path path = folder / ("content/" + source);
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Answers the lines that it printed.
    std::vector<std::string> Bake() {
        // The program's path is relative, so the tests must run where bin/bake can be found. Both
        // output streams go to one file, which the shell empties at each run, so the answer holds
        // the lines of this run alone.
        failed = std::system(fmt::format("bin/bake {0}/content {0} >{0}/said 2>&1", folder.Path()).c_str()) != 0;
        std::vector<std::string> lines;
        std::ifstream said(folder / "said");
        for (std::string line; std::getline(said, line);) lines.push_back(line);
        return lines;
    }

    ScratchFolder folder;
    bool failed = false;
};

TEST_F(BakeTest, EveryMistakeIsToldOnceWithItsFileAndLine) {
    const struct {
        std::string source, text;
        int line;
        std::string about;
    } mistakes[] = {
        {"component.blueprint.yaml", "name: a\nImagge: {}", 2, "Imagge: no such component"},
        {"field.blueprint.yaml", "children:\n- name: a\n  Image:\n    colour: 1", 4, "colour: no such field"},
        {"key.blueprint.yaml", "name: a\nsise: [1, 1]", 2, "sise: no such field"},
        {"reference.blueprint.yaml", "name: a\nScrollView: {content: nobody}", 2, "nobody"},
        {"picture.blueprint.yaml", "children:\n- {name: a}\n- {name: b, sprite: UI/unseen}", 3, "UI/unseen"},
        {"sound.blueprint.yaml", "name: a\nAudioSource: {clip: Audio/unheard}", 2, "Audio/unheard"},
        {"translation.blueprint.yaml", "children:\n- {name: a, text: {en: Tea}}", 2, "both en and zh"},
        {"untranslated.blueprint.yaml", "children:\n- {name: a, text: 茶}", 2, "since players read it"},
        {"caption.blueprint.yaml", "name: a\nchildren:\n- {use: labelled, text: Tea}", 3, "since players read it"},
        {"use.blueprint.yaml", "children:\n- {use: kit/nothing}", 2, "kit/nothing"},
        {"circle.blueprint.yaml", "children:\n- {use: circle}", 2, "uses itself"},
        {"paint.material.yaml", "outline: 1\ntexture: unseen", 2, "unseen"},
        {"settings.asset.yaml", "type: SettingAsset\nIsLogEnabled: 3", 2, "true or false"},
        {"Config/SoundTemplateByte.table.yaml", "# Sounds\n- {key: a, Name: unheard}", 2, "no clip unheard"},
        {"Config/StringsTemplateByte.table.yaml", "- {key: a}\n- {key: b, text: {en: Tea}}", 2, "zh"},
        {"Config/TaskConfigByte.table.yaml", "- {key: a, name: {en: Tea, zh: 茶}}\n- {key: b, name: [Tea]}", 2,
         "since players read it"},
        {"Config/ScrollCategoryConfigByte.table.yaml", "- {key: a}\n- {key: b]", 2, "flow"},
    };
    for (const auto& mistake : mistakes) Write(mistake.source, mistake.text);
    // Only the file that holds a mistake is blamed for it, and digits and signs need no translation.
    Write("user.blueprint.yaml", "children:\n- {use: field}");
    Write("labelled.blueprint.yaml", "children:\n- {name: label, Label: {}}");
    Write("numbers.blueprint.yaml", "children:\n- {name: a, text: \"<b>+12</b> × 5%\"}");

    const std::vector<std::string> said = Bake();
    EXPECT_TRUE(failed);
    for (const auto& [source, text, line, about] : mistakes) {
        const std::string place = fmt::format("content/{}:{}: ", source, line);
        // A blueprint's mistake also reaches the files that use it, as field's does through user,
        // and yet it must be told exactly once.
        EXPECT_THAT(said, testing::Contains(AllOf(testing::StartsWith(place), HasSubstr(about))).Times(1));
    }
    for (const char* blameless : {"user.", "labelled.", "numbers."})
        EXPECT_THAT(said, testing::Not(testing::Contains(HasSubstr(blameless)))) << blameless;
}

TEST_F(BakeTest, OnlyWhatChangedIsWrittenAndWhatIsGoneIsRemoved) {
    for (const std::string name : {"kept", "edited", "removed"}) Write(name + ".blueprint.yaml", "at: [1, 1]");
    Bake();
    // Taken from a file that was just written, so that both times come from the file system. An
    // hour is far more than its resolution, so a rewritten file is clearly newer.
    const fs::file_time_type longAgo = fs::last_write_time(folder / "said") - std::chrono::hours(1);
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) fs::last_write_time(entry, longAgo);

    // The text is as long as before, so a comparison of sizes alone would miss this edit.
    Write("edited.blueprint.yaml", "at: [2, 2]");
    fs::remove(folder / "content/removed.blueprint.yaml");
    Bake();
    for (const std::string output : {"baked/", "package/"}) {
        // Equal bytes would not be enough here: the old time shows that the file was not written
        // again.
        EXPECT_EQ(fs::last_write_time(folder / (output + "kept.blueprint")), longAgo);
        EXPECT_GT(fs::last_write_time(folder / (output + "edited.blueprint")), longAgo);
        EXPECT_FALSE(fs::exists(folder / (output + "removed.blueprint")));
    }
}

}  // namespace
}  // namespace lk
