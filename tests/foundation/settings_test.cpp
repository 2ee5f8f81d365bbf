/*
 * Covers the two kinds of singleton, the layered settings and the translated words. The Packaged
 * tests write small files into a scratch folder and mount it, so they decide exactly what settings
 * and words are read. The word table is kept between calls, so the order of mounting, changing the
 * language and asking matters in those tests.
 */
#include "foundation/g.h"
#include "foundation/i18n.h"
#include "foundation/sceno_singleton.h"
#include "foundation/settings/setting_reader.h"
#include "foundation/singleton.h"
#include "support/engine_test.h"
#include "support/log_lines.h"

namespace lk {
namespace {

// Counts its Init calls, so that a second component can be noticed.
struct Cook : ScenoSingleton<Cook> {
    static inline int inits = 0;
    void Init() override { ++inits; }
};
struct Waiter : ScenoSingleton<Waiter> {};

using Singletons = EngineTest;

TEST_F(Singletons, ShareOneBootNodeAndAreNotMadeAgainOnceDestroyed) {
    EXPECT_EQ(Cook::Instance()->node->Path(), "Boot/Cook");
    EXPECT_EQ(Waiter::Instance()->node->Parent(), Cook::Instance()->node->Parent());
    EXPECT_EQ(Cook::Instance()->node->SceneName(), "");

    // The second component is removed on the next tick, which turns the reference to it null.
    const Ref<Cook> first = Cook::Instance(), duplicate = Node::Create("other")->Add<Cook>();
    Tick();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Cook::Instance(), first);
    // The duplicate's Init has run as well before it was removed.
    EXPECT_EQ(Cook::inits, 2);

    Waiter::Instance()->DestroySelf();
    // Once destroyed it stays away: asking again gives null, unlike the plain singleton below.
    EXPECT_FALSE(Waiter::Instance());
}

struct Ledger : Singleton<Ledger> {
    // The counters are static so that they outlive single objects and add up over both.
    static inline int made = 0, inits = 0, disposed = 0, deleted = 0;
    Ledger() { ++made; }
    ~Ledger() override { ++deleted; }
    void Init() override { ++inits; }
    void Dispose() override { ++disposed; }
    std::string entry = "first";
};

// A release only forgets: a reference that was taken before it still reaches a whole object.
TEST_F(Singletons, APlainOneIsMadeOnFirstUseAndAgainAfterARelease) {
    Ledger& first = Ledger::Instance();
    EXPECT_EQ(&Ledger::Instance(), &first);
    Ledger::Release();
    Ledger& second = Ledger::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(Ledger::made, 2);
    EXPECT_EQ(Ledger::inits, 2);
    EXPECT_EQ(Ledger::disposed, 0);
    EXPECT_EQ(Ledger::deleted, 0);
    EXPECT_EQ(first.entry, "first");
    // The parts of the time are not padded with zeros.
    EXPECT_EQ(G::GetTimeString(), "2026-3-7-12-0-0");
}

class Packaged : public EngineTest {
protected:
    void Mount(const OrderedMap<std::string, std::string>& files) {
        for (const auto& [name, text] : files) FileHelper::WriteTextToFile(package / name, text);
        // Mounting comes after writing. A later call with the same name replaces the file's text.
        Resources::Mount(package.Path());
    }

    // Members are built before this body runs, so the scratch folder already exists.
    Packaged() { options.packageFolder = package.Path(); }

    ScratchFolder package;
};

TEST_F(Packaged, TheSubGameSettingsWinAndTheJsonOverridesOnlyWhatItNames) {
    Mount({{"SettingAsset.asset", R"({"GameName":"Main"})"},
           {"SubGameSettingAsset.asset", R"({"GameName":"Sub","CDNBaseUrl":"https://c","BuildTime":"7"})"},
           {"settingasset.json", R"({"ResLoadFrom":2,"Language":6})"}});
    EXPECT_EQ(Settings().GameName, "Sub");
    // The JSON is applied by this call. It names the language but neither the base address nor the
    // build time, which keep the sub-game's values.
    SettingReader::ResetToAppAssetJson();
    EXPECT_EQ(Settings().GetBaseUrl(), "https://c//7/");
    EXPECT_EQ(Settings().GetLanguageName(), "chinese");

    // Lines are gathered from here on, so it must stand before the call that logs.
    const LogLines log;
    EXPECT_EQ(Settings().GetCurrent(), nullptr);
    EXPECT_EQ(log.Count("No channel info set for current deploy target"), 1);
    Settings().channels = {{.channelNameRemark = "vivo", .channelType = DeployTargetEnum::Vivo},
                           {.channelNameRemark = "oppo", .channelType = DeployTargetEnum::Oppo}};
    Settings().DeployTarget = DeployTargetEnum::Oppo;
    // The entry is found by its type, not by its position.
    EXPECT_EQ(Settings().GetCurrent()->channelNameRemark, "oppo");
}

TEST_F(Packaged, WordsAreReadLineByLineInTheChannelsLanguage) {
    // A line starting with # is skipped, a later A replaces the earlier one, and only the first =
    // separates key from text. The second text is the Chinese one, a third is dropped, and a
    // written \n becomes a line break. B has one text for both languages.
    Mount({{"words.bytes", "#A=no|||不\r\nA=old|||旧\nA=x=1|||甲=一\\n乙|||extra\r\nB=alone\nno entry"}});
    I18N::GetLanguageByChannel = [] { return SystemLanguage::Chinese; };
    const LogLines log;
    EXPECT_EQ(I18N::Get("A"), "甲=一\n乙");
    I18N::GetLanguageByChannel = [] { return SystemLanguage::English; };
    // Changing the channel's answer does not by itself change the language of a table already
    // read.
    EXPECT_TRUE(I18N::isChinese());
    EXPECT_EQ(I18N::Get("B"), "alone");
    EXPECT_EQ(I18N::Get("#A"), "");
    EXPECT_EQ(log.Count("No text for :#A"), 1);
    Mount({{"more.bytes", "C=tea|||茶"}});
    I18N::AddDataToDic("more");
    // Added words are read in the language in use and leave the others in place.
    EXPECT_EQ(I18N::Get("C"), "茶");
    EXPECT_EQ(I18N::Get("B"), "alone");
}

// The table is read again when the channel's answer moves away from the language it was read for.
TEST_F(Packaged, WordsAreReadAgainWhenTheChannelsLanguageChanges) {
    SystemLanguage channel = SystemLanguage::English;
    I18N::GetLanguageByChannel = [&] { return channel; };
    Mount({{"words.bytes", "A=one|||一"}});
    EXPECT_EQ(I18N::Get("A"), "one");
    Mount({{"words.bytes", "A=two|||二"}});
    I18N::Font(true);
    // The file has changed, but the language has not, so the old table stays.
    EXPECT_EQ(I18N::Get("A"), "one");
    channel = SystemLanguage::Chinese;
    I18N::Font(true);
    // The change leads to a new reading, as "two" shows, while the language in use stays English.
    EXPECT_FALSE(I18N::isChinese());
    EXPECT_EQ(I18N::Get("A"), "two");
}

TEST_F(Packaged, PromotedGamesMatchTheChannelsName) {
    Settings().PromoteGames = {{"tea_OPPO", "1"}, {"bun_VIVO_Huawei", "2"}};
    I18N::GetChannelName = [] { return "vivo"; };
    // Capitals do not matter, and the name may stand between underscores. Just one entry fits, so
    // the random pick is certain.
    EXPECT_EQ(I18N::GetRandomPromoteGame().value().value, "2");
    I18N::GetChannelName = [] { return "other"; };
    EXPECT_FALSE(I18N::GetRandomPromoteGame());
}

}  // namespace
}  // namespace lk
