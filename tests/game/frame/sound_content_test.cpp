// A sound that is missing or silent passes unnoticed in play, so these read the sources for what they ask to hear.
#include <filesystem>
#include <regex>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_reader.h"
#include "foundation/files/file_helper.h"
#include "game/frame/config/app_tables.h"
#include "game/frame/frame_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// Compares the names written in the code with the clips and tables of the project, without playing
// anything.
class SoundContent : public FrameTest {
protected:
    // The kinds are extensions with their dot, such as ".ogg", and subfolders are searched as
    // well.
    static std::vector<fs::path> Files(const fs::path& folder, const std::set<fs::path>& kinds) {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (kinds.contains(entry.path().extension())) files.push_back(entry.path());
        }
        return files;
    }

    // The first group of every match in a folder of the project's code.
    static std::set<std::string> Quoted(const char* folder, const char* pattern) {
        // With test_data at project/tests/test_data, two parents up is the project folder.
        const fs::path project = fs::canonical("test_data").parent_path().parent_path();
        const std::regex expression(pattern);
        std::set<std::string> found;
        for (const fs::path& file : Files(project / folder, {".h", ".cpp"})) {
            const std::string code = FileHelper::ReadFileAllText(file);
            // The iterators point into the text, so it is held in a variable while they run. The
            // set keeps a repeated name once.
            found.insert(std::sregex_token_iterator(code.begin(), code.end(), expression, 1), {});
        }
        // A pattern that no longer matches would give an empty set, and the loops over it would
        // pass without checking anything.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }

    static bool HasClip(const std::string& path) {
        return Resources::FindAnywhere(Resources::KeyOf(path, AudioClip::kExtension)).has_value();
    }
};

// The baker has already checked that each row's clips exist.
TEST_F(SoundContent, EveryKeyThatIsPlayedHasARow) {
    // Finds whole quoted keys such as "P001:004"; one put together at run time is not seen.
    const std::set<std::string> keys = Quoted("src", R"re("((?:BGM|Common|Main|P\d{3}):\w+)")re");
    for (const std::string& key : keys) EXPECT_TRUE(SoundTemplateByte::Tem(key)) << key;
}

TEST_F(SoundContent, EveryClipThatAPanelNamesExists) {
    for (const std::string& name : Quoted("src/modules", R"re((?:PlaySound|Load<AudioClip>)\("(\w+)"\))re"))
        EXPECT_TRUE(HasClip(name) || HasClip("Sounds/" + name)) << name;
    // A voice needs its clip in both languages.
    for (const std::string& voice : Quoted("src/modules", R"re("(Tovi_\d+)")re"))
        EXPECT_TRUE(HasClip("Sounds/English/" + voice) && HasClip("Sounds/Chinese/" + voice)) << voice;
}

TEST_F(SoundContent, NoClipIsSilent) {
    constexpr int kAudiblePeak = 3000;  // about -20 dB
    const std::vector<fs::path> clips = Files(kPackage, {".ogg"});
    // Guards against a wrong or empty folder, where the loop would have nothing to check.
    ASSERT_GE(clips.size(), SoundTemplateByte::Rows().size());
    for (const fs::path& clip : clips) {
        VorbisReader reader(std::make_shared<std::string>(FileHelper::ReadBytes(clip).value()));
        // One second of interleaved samples: 44100 Hz in stereo makes 88200. A shorter clip leaves
        // zeros at the end, which do not change the peak.
        std::vector<std::int16_t> opening(reader.Rate() * reader.Channels());
        reader.Read(opening);
        EXPECT_GT(std::ranges::max(opening), kAudiblePeak) << clip << " is too quiet in its first second";
    }
}

}  // namespace
}  // namespace lk
