/*
 * Checks the reading of binary table streams and the lookups built on them. The TableStreams tests
 * hand bytes straight to Nrbf::Read, first whole samples and then cut, damaged and forged ones,
 * and expect a table, an empty result or a FormatError. The ConfigTableTest cases take the longer
 * way: a table is written to a scratch folder, the folder is mounted, the table class is reloaded
 * by name, and rows are looked up under the language in the settings.
 */
#include <fstream>
#include <sstream>

#include "engine/resource/resources.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/config/all_tables.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// These streams come from another writer than ours.
std::string Sample(const std::string& table) {
    // A file that cannot be opened gives an empty string here, not an error.
    std::ostringstream bytes;
    bytes << std::ifstream("test_data/tables/" + table + ".bytes", std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Int32(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }

TEST(TableStreams, ThoseOfAnotherWriterAreRead) {
    const auto strings = Nrbf::Read<StringsTemplateByte>(Sample("StringsTemplateByte")).value();
    EXPECT_EQ(strings.data[0].at(0).text, "The buns are ready");
    // 200 is above 127, so the length in front of this text takes two bytes, 0xc8 0x01, where the
    // short texts need one.
    EXPECT_EQ(strings.data[0].at(1).text, std::string(200, 'x'));
    EXPECT_EQ(strings.data[1].at(0).text, "包子蒸好了");

    // Held by value, since the table read is a temporary: a reference into it would dangle before
    // music is used.
    const auto sounds = Nrbf::Read<SoundTemplateByte>(Sample("SoundTemplateByte")).value().data[0];
    const SoundTemplate& music = sounds.at(0);
    EXPECT_EQ(std::tie(music.key, music.remark, music.Delay, music.IsLoop, music.Volume),
              std::tuple("BGM:001", "", 0.25f, true, 0.5f));
    EXPECT_EQ(sounds.at(1).Name, "pop1:pop2");

    // A sound stream asked for as strings is an empty result, not a FormatError.
    EXPECT_FALSE(Nrbf::Read<StringsTemplateByte>(Sample("SoundTemplateByte")));
}

TEST(TableStreams, EveryTruncationIsAnErrorAndNoDamagedByteCrashes) {
    const std::string whole = Sample("SoundTemplateByte");
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(Nrbf::Read<SoundTemplateByte>(whole.substr(0, at)), Nrbf::FormatError) << at;
        for (const char damage : {'\0', '\1', '\x09', '\x0e', '\x7f', '\xff'}) {
            std::string bytes = whole;
            bytes[at] = damage;
            try {
                // A damaged byte may still leave a readable table, so success passes too. An
                // exception of another type would escape and fail the test.
                Nrbf::Read<SoundTemplateByte>(bytes);
            } catch (const Nrbf::FormatError& error) {
                EXPECT_STRNE(error.what(), "") << at;
            }
        }
    }
}

TEST(TableStreams, HostileOnesAreRefused) {
    const std::string sounds = Sample("SoundTemplateByte");
    const std::string arrayOfTwo = Int32(1) + Int32(2) + "\x04";
    const std::string twoRows = "\x09" + Int32(4) + "\x09" + Int32(5);
    // Swaps the row count and the row references independently, so that a case can make them
    // disagree. Both patterns must match the sample's bytes exactly.
    const auto withRows = [&](int count, const std::string& items) {
        return Strings::Replace(Strings::Replace(sounds, arrayOfTwo, Int32(1) + Int32(count) + "\x04"), twoRows, items);
    };
    ASSERT_EQ(withRows(2, twoRows), sounds);

    std::string manyTimesOneRow;
    for (int i = 0; i < 2000; ++i) manyTimesOneRow += "\x09" + Int32(4);
    // The prefix is the length in groups of seven bits, low group first: 127 + 127 * 128 = 16383 =
    // 0x3fff. With 2000 references to a row that holds it, a stream of some tens of kilobytes
    // would unfold to about 33 million characters.
    const std::string longText = "\xff\x7f" + std::string(0x3fff, 'x');

    const std::pair<const char*, std::string> cases[] = {
        {"a foreign class", Strings::Replace(sounds, "Byte+Sound", "Byte+Wrong")},
        {"a length that is a lie", withRows(0x7fffffff, twoRows)},
        {"two thousand million nulls", withRows(0x7fffffff, "\x0e" + Int32(0x7fffffff))},
        {"a reference to nothing", withRows(1, "\x09" + Int32(99))},
        {"an array inside itself", withRows(1, "\x09" + Int32(3))},
        {"a long text many times over", Strings::Replace(withRows(2000, manyTimesOneRow), "\x04town", longText)},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(Nrbf::Read<SoundTemplateByte>(bytes), Nrbf::FormatError) << what;
}

class ConfigTableTest : public EngineTest {
protected:
    template <class Table>
    void Store(const std::string& name, const Table& table) {
        // The stream is a temporary, so the file is flushed and closed before the folder is
        // mounted.
        std::ofstream(store / (name + ".bytes"), std::ios::binary) << Nrbf::Write(table);
        Resources::Mount(store.Path());
    }

    ScratchFolder store;
};

TEST_F(ConfigTableTest, LooksUpInTheLanguageAndFallsBackRowByRow) {
    const auto row = [](const char* key, const char* text) { return StringsTemplate{{key}, "", text}; };
    Store("texts",
          StringsTemplateByte{
              {{{row("5", "five"), row("hair:2", "a"), row("hair:20", "b"), row("hair:2:b", "c")}, {row("5", "五")}}}});
    StringsTemplateByte::Reload("texts");

    EXPECT_EQ(StringsTemplateByte::Tem(5), StringsTemplateByte::Tem("5"));
    // The prefix ends at a colon: hair:2 and hair:2:b belong to the list, hair:20 does not.
    EXPECT_EQ(StringsTemplateByte::Lis("hair", 2),
              (std::vector{StringsTemplateByte::Tem("hair", 2), StringsTemplateByte::Tem("hair:2:b")}));

    Settings().Language = SystemLanguage::Chinese;
    EXPECT_EQ(StringsTemplateByte::At(5).text, "五");
    // The Chinese rows have no hair:20, so the English one answers. Rows() below does not merge
    // the two: it holds the single Chinese row.
    EXPECT_EQ(StringsTemplateByte::At("hair:20").text, "b");
    EXPECT_EQ(StringsTemplateByte::Tem(6), nullptr);
    EXPECT_EQ(StringsTemplateByte::Rows().size(), 1u);

    Settings().Language = SystemLanguage::Unknown;
    EXPECT_EQ(StringsTemplateByte::At(5).text, "five");
}

TEST_F(ConfigTableTest, BadDataFailsTheLookupAndSparesTheEnglishRows) {
    Store("twins", StringsTemplateByte{{{{StringsTemplate{{"a"}}}, {StringsTemplate{{"a"}}, StringsTemplate{{"a"}}}}}});
    // The file holds strings, so loading it as sounds leaves no instance, and a lookup throws
    // instead of answering null.
    SoundTemplateByte::Reload("twins");
    EXPECT_EQ(SoundTemplateByte::Instance(), nullptr);
    EXPECT_ANY_THROW(SoundTemplateByte::Tem("a"));

    StringsTemplateByte::Reload("twins");
    Settings().Language = SystemLanguage::Chinese;
    // The repeated key spoils the Chinese rows. The first lookup reports that by throwing; the
    // same call made again falls back to the English row, so the order of these two lines matters.
    EXPECT_ANY_THROW(StringsTemplateByte::Tem("a"));
    EXPECT_NE(StringsTemplateByte::Tem("a"), nullptr);
}

TEST_F(ConfigTableTest, EveryBakedTableLoads) {
    Resources::Mount(kPackage);
    AllTables::ForEach([]<class Table> { EXPECT_NO_THROW(Table::Rows()) << Table::Name(); });
}

}  // namespace
}  // namespace lk
