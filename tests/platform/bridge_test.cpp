#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/net/network.h"
#include "engine/os/system_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "platform/bridge/kd_ad_utils.h"
#include "platform/bridge/kd_application.h"
#include "platform/bridge/kd_channel_utils.h"
#include "platform/bridge/qv_native_h5.h"
#include "platform/bridge/qv_native_ios.h"
#include "platform/bridge/qv_vessa_helper.h"
#include "platform/recording_host.h"
#include "platform/sound/kd_sound_2d.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using Calls = RecordingHost::Calls;

class BridgeTest : public EngineTest {
protected:
    RecordingHost host;
    QVNative& bridge = QVNative::Instance();
};

TEST_F(BridgeTest, CallsCarryTheirExactTexts) {
    bridge.Start("package");
    bridge.ShowBanner("", '5', -2, -2);
    bridge.ShowFeedList(0.5f, 1, 2.25f, 100);
    bridge.UpdateMoreGameData("77");
    bridge.OpenURL("http://a.test", true);
    bridge.UmengEvent("id", {"x", "y"});
    bridge.SharePhoto("photo", "words", "account");
    bridge.PromptForRating("title", "message", "link", false);
    bridge.RateDoRating("link");
    bridge.GameCenterSubmitAchievement(50, "cook");
    bridge.ShowMoreGameButton(1, 2, 3, 4, "app", "link", '1', false);
    bridge.ShowARCamera(9, "top", true, false, false, true, nullptr, true, "more");
    KDAdUtils::ShowChartboost(KDAdUtils::ChartboostLevel::LEVEL_LOADING_OUT_GAME);
    EXPECT_EQ(host.Take(),
              (Calls{"12 5,-2,-2,0,0,,0,0", "139 0.50|||1.00|||2.25|||100.00", "21 ,0,77", "1 http://a.test|||1",
                     "43 id,x,y", "8 account|photo|words", "23 title,message,link,0", "88 ,,link", "62 50.00,cook",
                     "19 1,2,3,4,1,app,link,0", "30 top|1|0|0|1|1|more", "2000 5"}));
}

TEST_F(BridgeTest, TheRemainingSendersCarryTheirCodesAndTexts) {
    bridge.Start("package");
    host.Take();
    const std::pair<std::function<void()>, std::string> sends[] = {
        {[&] { bridge.RemoveBanner(); }, "35 "},
        {[&] { bridge.PrepareAdsFullScreen("full"); }, "41 full"},
        {[&] { bridge.ShowAdsFullScreen(); }, "42 "},
        {[&] { bridge.ChartboostParentControlPass(true); }, "82 1"},
        {[&] { bridge.ShowQorvelCrossInterstitial(); }, "135 "},
        {[&] { bridge.StartFeedList(); }, "7004 "},
        {[&] { bridge.ShowFloatAds(1.5f, 2); }, "7021 1.50,2.00"},
        {[&] { bridge.HideFloaterAds(); }, "7022 "},
        {[&] { bridge.TryGetNativeAdInfo(); }, "3005 "},
        {[&] { bridge.ReportNativeAdShow("ad1"); }, "3007 ad1"},
        {[&] { bridge.ReportNativeAdClick("ad2"); }, "3004 ad2"},
        {[&] { bridge.NavigateToMiniGame("mini"); }, "3003 mini"},
        {[&] { bridge.SetMaxUserID("user"); }, "7031 user"},
        {[&] { bridge.SetGDPRAdsConsent(false); }, "132 0"},
        {[&] { bridge.PlayUIImpactFeedback(2); }, "133 2"},
        {[&] { bridge.ShowHuaweiSignInButton(); }, "115 "},
        {[&] { bridge.HideHuaweiSignInButton(); }, "116 "},
        {[&] { bridge.RegisterNotification(); }, "123 "},
        {[&] { bridge.RichSharePhoto("photo", "words", "link", "#tag"); }, "125 photo|words|link|#tag"},
        {[&] { bridge.CheckRatingOnStartup("title", "message", "link", true); }, "22 title,message,link,1"},
        {[&] { bridge.SetRateClickCallbackEnabled(true); }, "86 1"},
        {[&] { bridge.GameCenterLogin(); }, "58 "},
        {[&] { bridge.GameCenterShowLeaderBoard(); }, "59 "},
        {[&] { bridge.GameCenterShowAchievement(); }, "60 "},
        {[&] { bridge.GameCenterSubmitScore(120, "cook"); }, "61 120,cook"},
        {[&] { bridge.HideMoreGameButton(); }, "20 "},
        {[&] { bridge.RequestMoreGameData(); }, "144 "},
        {[&] { bridge.ShowForParentDialog("app", "link"); }, "63 app|link"},
        {[] { KDAdUtils::SetAdSwitch("banner"); }, "2100 banner"},
    };
    for (const auto& [send, expected] : sends) {
        send();
        EXPECT_EQ(host.Take(), Calls{expected});
    }
}

TEST_F(BridgeTest, QueriesReadTheHostsAnswers) {
    EXPECT_FALSE(bridge.IsBannerVisible());
    EXPECT_FALSE(bridge.IsInterstitialReady());
    EXPECT_TRUE(bridge.IsMoreGameEnabled());
    EXPECT_FALSE(KDChannelUtils::IsAllowRateUs());
    EXPECT_EQ(KDChannelUtils::GetNotchWidth(), 0);

    host.answers = {{36, "Y"}, {118, "1"}, {3006, "{\"id\": 3}"}, {134, "CN"}, {79, "0"}, {1502, "88"}};
    for (const int channelSwitch : {1102, 1104, 1106, 1108, 1301, 1302, 1303, 1501}) host.answers[channelSwitch] = "Y";
    EXPECT_TRUE(bridge.IsBannerVisible());
    EXPECT_TRUE(bridge.IsInterstitialReady());
    EXPECT_EQ(bridge.GetNativeAdInfo(), "{\"id\": 3}");
    EXPECT_EQ(bridge.GetLocaleCountryCode(), "CN");
    EXPECT_FALSE(bridge.IsMoreGameEnabled());
    EXPECT_EQ(KDChannelUtils::GetNotchWidth(), 88);
    const bool switches[] = {KDChannelUtils::IsAllowLikeUs(),
                             KDChannelUtils::IsAllowRateUs(),
                             KDChannelUtils::IsAllowReadBtn(),
                             KDChannelUtils::IsAllowForParent(),
                             KDChannelUtils::IsAllItemCanGetFreeUnlock(),
                             KDChannelUtils::IsEnableGetFreeUnlockGame(),
                             KDChannelUtils::IsForceGetFreeItem(),
                             KDChannelUtils::IsNotchScreen()};
    EXPECT_THAT(switches, testing::Each(true));
    // A long phone has room for a notch; the tablet has none.
    EXPECT_TRUE(bridge.IsAndroidNotchSupport());
    Screen::shape = ScreenShape::Tablet;
    EXPECT_FALSE(bridge.IsAndroidNotchSupport());
    Screen::shape = ScreenShape::Phone;
}

TEST_F(BridgeTest, RewardedKeysAndFoldersAreKeptByTheBridge) {
    bridge.Start("package");
    bridge.ShowRewardedVideo("dress");
    EXPECT_EQ(bridge.GetLastRewardedVideoLockKey(), "dress");
    bridge.SetRewardItemUnlocked("dress", true);
    bridge.SetRewardItemUnlocked("card", true);
    bridge.ClearAllRewardItemUnlocked();
    EXPECT_FALSE(bridge.IsRewardItemUnlocked("dress"));
    EXPECT_FALSE(bridge.IsRewardItemUnlocked("card"));

    EXPECT_TRUE(bridge.CreatePath("photos/new"));
    EXPECT_TRUE(bridge.IsPathExist("photos/new"));
    EXPECT_TRUE(bridge.CreatePath("photos/new"));
    EXPECT_EQ(bridge.GetCachesFolderPath("photos"), Platform::PERSISTENT_DATA_PATH() + "/photos/");
}

TEST_F(BridgeTest, TheStubsOfOtherPlatformsSendNothingAndAnswerPlainly) {
    bridge.Login();
    bridge.InstallShortcut("shortcut");
    bridge.CheckShortcutInstalled();
    bridge.ShowMoreGame();
    bridge.HideMoreGame();
    bridge.ShowPromoteInter();
    EXPECT_EQ(host.Take(), Calls{});
    EXPECT_EQ(bridge.IsInReviewStatus(), QVNative::ReviewStatus::NotInReview);
    const bool iosChecks[] = {bridge.IsIPhone(),
                              bridge.IsIPad(),
                              bridge.IsIphoneXSeries(),
                              bridge.IsIPhone5(),
                              bridge.IsIosLowPerformanceDevice(),
                              bridge.IsIosLowPerformanceDeviceIPad2(),
                              bridge.IsIosLowPerformanceDeviceIPad2Mini1(),
                              bridge.IsIosRetina()};
    EXPECT_THAT(iosChecks, testing::Each(false));
    EXPECT_EQ(bridge.getIOSDisplayScaleTimes(), 1);
    EXPECT_EQ(bridge.GetDeviceOSVersion(), 0);
}

TEST_F(BridgeTest, ABannerBeforeTheStartQuits) {
    bridge.ShowBanner("", '5', -2, -2);
    EXPECT_EQ(host.Take(), Calls{});
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(BridgeTest, AVideoSilencesTheGameAndRewardsItsKey) {
    std::vector<std::string> seen;
    const auto note = [&](const std::string& key, int) {
        seen.push_back(key + (bridge.IsRewardItemUnlocked(key) ? " unlocked" : " locked") +
                       (AudioListener::volume ? " loud" : " silent"));
    };
    for (auto* event : {&bridge.OnRewardedVideoStart, &bridge.OnRewardedVideoReward, &bridge.OnRewardedVideoClose}) {
        event->Add(kNoOwner, note);
    }
    bridge.ShowRewardedVideo("hat");
    for (const char* reply : {"0#$##$#54", "1#$##$#53", "1#$##$#55"}) bridge.Native_Callback(reply);
    KDSound2D::SetMute(true);
    bridge.ShowRewardedVideo("hat");
    for (const char* reply : {"0#$##$#54", "0#$##$#55"}) bridge.Native_Callback(reply);
    EXPECT_THAT(seen, testing::ElementsAre("hat locked silent", "hat unlocked silent", "hat unlocked loud",
                                           "hat locked silent", "hat locked silent"));
}

TEST_F(BridgeTest, ThePreCheckRefusesAVideoExceptInStoreReview) {
    std::vector<int> reasons;
    bridge.OnRewardedVideoNotReady = {kNoOwner, [&](int reason) { reasons.push_back(reason); }};
    bridge.ShowRewardedVideo("a");
    Network::SetReachability(Reachability::NotReachable);
    bridge.ShowRewardedVideo("b");
    host.answers[126] = "AUDIT";
    bridge.ShowRewardedVideo("c");
    EXPECT_EQ(reasons, (std::vector{2, 1}));
    EXPECT_EQ(host.Take(), Calls{"51 c"});
}

TEST_F(BridgeTest, OnlyWellFormedUnhandledRepliesReachThePendingCallback) {
    std::vector<std::string> answers;
    bridge.ShowMessageBoxYesNo("title", "sure?", 4, {kNoOwner, [&](int tag, const std::string& value) {
                                                         answers.push_back(std::to_string(tag) + value);
                                                     }});
    for (const char* reply : {"4#$#Y#$#3", "4#$#3", "4#$#a#$#b#$#3", "x#$#Y#$#3", "4#$#Y#$#x", "0#$##$#153",
                              "0#$#x#$#122", "0#$#name#$#56", "5#$##$#999"}) {
        bridge.Native_Callback(reply);
    }
    bridge.ShowMessageBox("notice");
    bridge.Native_Callback("6#$#O#$#7");
    EXPECT_EQ(answers, (Calls{"4Y", "5"}));
}

TEST_F(BridgeTest, TheHostObjectIsSingleTakesMessagesAndMeasuresItsFrame) {
    const Ref<KDApplication> first = Node::Create("one")->Add<KDApplication>();
    const Ref<KDApplication> second = Node::Create("two")->Add<KDApplication>();
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(Scenes::FindAll<KDSound2D>().size(), 1u);

    int backgrounds = 0;
    first->onApplicationDidEnterBackground.Add(kNoOwner, [&] { ++backgrounds; });
    Node::FindActive("_QVLibraryVessa_")
        ->Send("Native_Callback", std::string("0#$#ApplicationDidEnterBackground,a,b#$#56"));
    EXPECT_EQ(backgrounds, 1);

    EXPECT_FALSE(first->Busy());
    clock.Skip(0.017);
    EXPECT_TRUE(first->Busy());
    Tick();
    EXPECT_FALSE(first->Busy());
}

TEST_F(BridgeTest, RefusedClicksDoNotMoveTheWindowAndThePlayButtonEarnsOneInterstitial) {
    std::vector<bool> passed;
    for (int i = 0; i < 5; ++i, Step(0.25f)) passed.push_back(QVNative::CanClick("key", 0.5f));
    EXPECT_EQ(passed, (std::vector{true, false, false, true, false}));

    std::vector<size_t> shown;
    for (const float wait : {1.0f, 4.0f, 4.0f, 0.0f}) {
        bridge.ShowInterstitialOnPlayButton();
        shown.push_back(host.Take().size());
        Step(wait);
    }
    EXPECT_EQ(shown, (std::vector<size_t>{0, 0, 1, 0}));
}

TEST_F(BridgeTest, RemindersKeepOutOfTheNight) {
    constexpr int kHour = 3600;
    const std::pair<double, std::vector<double>> hoursToWaitByTime[] = {
        {12, {24, 48, 96, 144, 78, 126, 174}},
        {5.5, {16.5, 30.5, 78.5, 126.5, 60.5, 108.5, 156.5}},
        {23.5, {22.5, 36.5, 84.5, 132.5, 66.5, 114.5, 162.5}},
    };
    for (const auto& [time, waits] : hoursToWaitByTime) {
        clock.ShiftDate((time - 12) * kHour);
        bridge.AddCommonLocalNotifications("a", "b|||b", "c");
        clock.ShiftDate((12 - time) * kHour);
        Calls expected;
        for (const double wait : waits) {
            expected.push_back(
                fmt::format("50 {}|{}|0|notifi.mp3", "abbbccc"[expected.size()], static_cast<int>(wait * kHour)));
        }
        EXPECT_EQ(host.Take(), expected) << time;
    }
}

TEST_F(BridgeTest, AnswersAreReadStrictly) {
    host.answers = {{112, "second"}, {102, "(320,50)"}, {138, "01"},      {155, "4"},
                    {1101, "y"},     {1103, "Y"},       {1402, "english"}};
    SystemInfo::Get().language = "zh";
    EXPECT_EQ(bridge.GetDeviceUID(), "second");
    EXPECT_EQ(bridge.GetBannerRealSize('1'), Vec2(320, 50));
    EXPECT_EQ(bridge.GetGDPRAdsConsent(), GDPRConsentStatus::SDK_NOT_INITIALIZED);
    EXPECT_EQ(bridge.GetUserLevel(), 0);
    EXPECT_FALSE(KDChannelUtils::IsAllowInfo());
    EXPECT_TRUE(KDChannelUtils::IsAllowContactUs());
    EXPECT_EQ(KDChannelUtils::GetLanguageByChannel(), SystemLanguage::English);
    host.answers.clear();
    EXPECT_EQ(KDChannelUtils::GetLanguageByChannel(), SystemLanguage::Chinese);
}

TEST_F(BridgeTest, FilesLiveInThePersistentFolder) {
    bridge.WriteFileString("notes/a.txt", "tea");
    bridge.WriteFileString("notes/a.txt.meta", "");
    bridge.WriteFileString("notes/old/b.txt", "");
    bridge.WriteFileString("notes/old.meta", "");
    const std::string notes = bridge.GetWritableFolderPath("notes");
    EXPECT_EQ(notes, Platform::PERSISTENT_DATA_PATH() + "/notes/");
    EXPECT_EQ(bridge.ReadFileString(notes + "a.txt"), "tea");
    EXPECT_TRUE(bridge.IsPathExist("notes//a.txt"));

    EXPECT_EQ(QVVessaHelper::QueryAllFilePaths(notes), (Calls{notes + "a.txt", notes + "old/b.txt"}));
    EXPECT_THAT(QVVessaHelper::QueryAllFilePaths(notes, true, {"old"}),
                testing::UnorderedElementsAre(notes + "a.txt", notes + "a.txt.meta"));
    EXPECT_EQ(&QVVessaHelper::QueryAllFilePaths(notes), &QVVessaHelper::QueryAllFilePaths(notes + "old"));

    const std::string likeAMark = "\xEF\xBB\xBF\x01";
    bridge.WriteFile("raw", likeAMark);
    EXPECT_EQ(bridge.ReadFile("raw"), likeAMark);
    EXPECT_EQ(bridge.ReadFileString("raw"), "\x01");

    bridge.DeleteFile("notes/a.txt");
    EXPECT_EQ(bridge.ReadFileString("notes/a.txt"), std::nullopt);

    // A relative path that merely holds the data folder's path is still below it.
    bridge.WriteFile("copy" + Platform::PERSISTENT_DATA_PATH() + "/c.txt", "kept");
    EXPECT_EQ(
        FileHelper::ReadBytes(Platform::PERSISTENT_DATA_PATH() + "/copy" + Platform::PERSISTENT_DATA_PATH() + "/c.txt"),
        "kept");
}

TEST_F(BridgeTest, TheOtherPlatformsStandWithoutAHost) {
    QVNative_IOS ios;
    static std::string sent;
    QVNative_IOS::ios_callaction_void.exported = [](int, const char* text) { sent = text; };
    ios.AddLocalNotification("hello", 60, true, "missing.mp3");
    EXPECT_EQ(sent, "hello|60|1|");
    EXPECT_FALSE(ios.IsRewardedVideoReady());
    EXPECT_EQ(ios.GetBannerRealSize('4'), Vec2(728, 90));

    QVNative_H5::h5_callaction_retstr.exported = [](int, const char*) { return "0"; };
    QVNative_H5 h5;
    EXPECT_EQ(h5.GetChannelName(), "QORVEL_H5");
    QVNative_H5::h5_callaction_retstr = {};
    EXPECT_EQ(QVNative_H5().GetChannelName(), "UNKNOWN_H5");
    EXPECT_EQ(h5.GetDeviceUID().size(), 36u);
    EXPECT_EQ(h5.GetDeviceUID(), QVNative_H5().GetDeviceUID());
    EXPECT_EQ(QVNative_H5::DeviceTypeOf({2436, 1125}), "iPhoneX");
    EXPECT_EQ(QVNative_H5::DeviceTypeOf({1080, 1920}), "unknown");
    EXPECT_THROW(h5.StartBanner(), std::logic_error);

    QVNative_H5::GetTotalMemorySize.exported = [] { return 64u << 20; };
    QVNative_H5::GetUsedMemorySize.exported = [] { return 24u << 19; };
    EXPECT_EQ(QVNative_H5::GetFreeMemorySize(), 52u << 20);
    EXPECT_EQ(QVNative_H5::GetUsedMemoryInfoStr(), "12MB");
}

TEST_F(BridgeTest, HelpersParseTuplesAndNestedMaps) {
    const std::pair<const char*, Vec2> positions[] = {
        {"(,50)", {0, 50}}, {"(1.5,abc)", {1.5f, 0}}, {",50)", {0, 0}}, {"(5)", {0, 0}}, {"", {0, 0}}};
    for (const auto& [text, position] : positions)
        EXPECT_EQ(QVVessaHelper::ParsePositionString(text), position) << text;
    EXPECT_EQ(QVVessaHelper::ParseVector3String("(1, -2, 3.5)"), Vec3(1, -2, 3.5f));

    const Json maps = Json::parse(R"({"a": {"b": 3}})");
    EXPECT_EQ(QVVessaHelper::ReadDictIntByKeys(maps, {"a", "b"}), 3);
    EXPECT_EQ(QVVessaHelper::ReadDictObjectByKeys(maps, {"a", "b", "c"}), nullptr);
}

TEST_F(BridgeTest, HelpersReadFilesDatesNumbersAndTextsForTheOtherSide) {
    bridge.WriteFileString("note.txt", "tea");
    EXPECT_EQ(QVVessaHelper::ReadFileAllText(Platform::PERSISTENT_DATA_PATH() + "/note.txt"), "tea");
    EXPECT_EQ(QVVessaHelper::ReadFileAllText(Platform::PERSISTENT_DATA_PATH() + "/none.txt"), "");
    bridge.WriteFileString("latin.txt", "caf\xE9");
    EXPECT_EQ(QVVessaHelper::ReadFileAllText(Platform::PERSISTENT_DATA_PATH() + "/latin.txt",
                                             QVVessaHelper::TextEncoding::Latin1),
              "caf\u00E9");
    EXPECT_EQ(QVVessaHelper::GetSystemYMD(), QVVessaHelper::GetSystemYMDHMS().substr(0, 8));
    for (int i = 0; i < 50; ++i) {
        const int roll = QVVessaHelper::RandomInt(3);
        EXPECT_TRUE(roll >= 0 && roll < 3) << roll;
    }
    // Keys of its own: the bridge's throttle does not hold these back.
    EXPECT_TRUE(QVNative::CanClick("pot", 1));
    EXPECT_TRUE(QVVessaHelper::CanClick("pot", 1));
    EXPECT_FALSE(QVVessaHelper::CanClick("pot", 1));
    EXPECT_EQ(QVVessaHelper::ParseVector2String("(3,4)"), Vec2(3, 4));

    char* text = QVVessaHelper::CreateAnsi("bun");
    EXPECT_EQ(QVVessaHelper::AnsiToStr(text), "bun");
    QVVessaHelper::ReleaseAnsi(text);
    EXPECT_EQ(QVVessaHelper::AnsiToStr(nullptr), "");

    const Json maps = Json::parse(R"({"a": {"name": "tea", "price": 1.5}})");
    EXPECT_EQ(QVVessaHelper::ReadDictStringByKeys(maps, {"a", "name"}), "tea");
    EXPECT_EQ(QVVessaHelper::ReadDictStringByKeys(maps, {"a", "size"}), std::nullopt);
    EXPECT_EQ(QVVessaHelper::ReadDictFloatByKeys(maps, {"a", "price"}), 1.5f);
    EXPECT_ANY_THROW(QVVessaHelper::ReadDictFloatByKeys(maps, {"a", "name"}));

    std::vector<QVVessaHelper::DebugLine> lines;
    QVVessaHelper::OnDebugLine.Add(kNoOwner, [&](const QVVessaHelper::DebugLine& line) { lines.push_back(line); });
    QVVessaHelper::DebugDrawBounds(Vec3(0), Vec3(1));
    ASSERT_EQ(lines.size(), 12u);
    for (const auto& line : lines) EXPECT_FLOAT_EQ(glm::distance(line.from, line.to), 1);
}

TEST_F(BridgeTest, ARayFindsAHiddenNodeOnlyWhenAskedToLookBehind) {
    Node::Create("camera")->Add<Camera>();
    const auto boxAt = [](float z) {
        const Ref<Node> box = Node::Create("box");
        box->SetPosition({0, 0, z});
        box->Add<BoxCollider>();
        return box;
    };
    const Ref<Node> far = boxAt(9), near = boxAt(3);
    const Vec2 middle = Screen::Size() / 2.0f;
    std::optional<RaycastHit> hit;
    EXPECT_FALSE(QVVessaHelper::IsScreenPointHitSceneNode(middle, far, {.hitInfo = &hit}));
    EXPECT_EQ(hit.value().collider->node, near);
    EXPECT_TRUE(QVVessaHelper::IsWorldPointHitSceneNode({0, 0, 9}, far, {.rayCastAll = true}));
    const std::optional<RaycastHit> closest = QVVessaHelper::ScreenPointRaycastClosestPoint(middle);
    ASSERT_TRUE(closest);
    EXPECT_EQ(closest->collider->node, near);
    EXPECT_FALSE(QVVessaHelper::ScreenPointRaycastClosestPoint(middle, Physics::kDefaultLayers, 2));
    EXPECT_FALSE(QVVessaHelper::IsScreenPointHitSceneNode(middle, near, {.camera = Ref<Camera>()}));
}

}  // namespace
}  // namespace lk
