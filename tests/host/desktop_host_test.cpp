#include "host/desktop_host.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/os/os.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "foundation/i18n.h"
#include "host/host_overlay.h"
#include "platform/bridge/kd_ad_utils.h"
#include "platform/bridge/kd_application.h"
#include "platform/bridge/qv_native.h"
#include "platform/sound/kd_sound_2d.h"
#include "support/captured_sound.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using Texts = std::vector<std::string>;

class DesktopHostTest : public EngineTest {
protected:
    // Set in the constructor, so the folder is in place by the time EngineTest::SetUp runs.
    DesktopHostTest() { options.packageFolder = kPackage; }
    void SetUp() override {
        EngineTest::SetUp();
        host.emplace();
        Node::Create("host")->Add<KDApplication>();
        bridge.Start("");
        Note(bridge.OnRewardedVideoStart, "start");
        Note(bridge.OnRewardedVideoReward, "reward");
        Note(bridge.OnRewardedVideoClose, "close");
        Note(bridge.OnInterstitialStart, "ad");
        Note(bridge.OnInterstitialClose, "ad closed");
        Note(bridge.OnInterstitialFail, "no ad");
        Note(bridge.OnBannerShow, "banner");
        Note(bridge.OnBannerHide, "banner gone");
    }

    // Keeps the bare pointer to the word, so pass a string literal or something else that outlives
    // the listener.
    void Note(auto& event, const char* word) {
        event.Add(kNoOwner, [this, word] { mReplies.push_back(word); });
    }
    // Hands over the replies and empties the list, so each call sees only what came since the one
    // before.
    Texts RepliesAfter(float seconds) {
        Step(seconds);
        return std::exchange(mReplies, {});
    }

    // Waits first, so that an overlay just asked for has time to appear, then sends a press and a
    // release to the middle of the button on the screen. The three ticks let the input be read and
    // acted on. An overlay must be showing, since the current one is used without a check.
    void Tap(std::string_view name) {
        Step(0.3f);
        const Ref<Node> button = HostOverlay::Current()->node->FindDeep(name);
        const Vec2 point = ScreenRect(*button, button->LocalRect(), *CameraOf(*button)).Center();
        Input::QueuePointerDown(point);
        Input::QueuePointerUp(point);
        Tick(3);
    }

    QVNative& bridge = QVNative::Instance();
    std::optional<DesktopHost> host;

private:
    Texts mReplies;
};

TEST_F(DesktopHostTest, AVideoHoldsTheGameAndRewardsOnlyWhenWatchedThrough) {
    bridge.ShowRewardedVideo("hat");
    // Not even the start is reported from within the call itself; it takes time to pass.
    EXPECT_EQ(RepliesAfter(0), Texts{});
    const double before = Time::Now();
    EXPECT_EQ(RepliesAfter(4.9f), Texts{"start"});
    // Game time stands still for the whole video. It ends between 4.9 and 5.1 seconds, and only
    // then does the time move on.
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(RepliesAfter(0.2f), (Texts{"reward", "close"}));
    EXPECT_GT(Time::Now(), before);

    bridge.ShowRewardedVideo("hat");
    Tap("close");
    // Six seconds would cover the full video, so a reward that came late after the early close
    // would show up here.
    EXPECT_EQ(RepliesAfter(6), (Texts{"start", "close"}));
    // Still locked, although the first video for the same item was rewarded.
    EXPECT_FALSE(bridge.IsRewardItemUnlocked("hat"));
}

TEST_F(DesktopHostTest, ToolsChooseHowVideosEnd) {
    host->videoMode = VideoMode::Cancel;
    bridge.ShowRewardedVideo("hat");
    EXPECT_EQ(RepliesAfter(6), (Texts{"start", "close"}));

    // The mode is read anew for the next video. An unready one never starts, yet the game still
    // gets its close and is not left waiting.
    host->videoMode = VideoMode::Unready;
    EXPECT_FALSE(bridge.IsRewardedVideoReady());
    bridge.ShowRewardedVideo("hat");
    EXPECT_EQ(RepliesAfter(6), Texts{"close"});
}

TEST_F(DesktopHostTest, TheGameIsSilentDuringAVideoAndMuteSilencesTheJingleToo) {
    ASSERT_TRUE(AudioDevice::OpenCapture());
    const auto loudnessOver = [this](float seconds) {
        // Throws away what was captured earlier, so that only the coming seconds are measured.
        AudioDevice::TakeCaptured();
        Step(seconds);
        return TakeLoudness();
    };
    KDSound2D::PlayBackground({.Name = "BGM_001", .Volume = 1});
    EXPECT_GT(loudnessOver(2), kAudible);

    bridge.ShowRewardedVideo("hat");
    EXPECT_GT(loudnessOver(1), kAudible);
    // With the video's own jingle stopped, anything still heard from second 1 to 4.5 would be the
    // game's music. The two seconds after that reach past the video's end, where the music must be
    // back.
    HostOverlay::Current()->node->Get<AudioSource>()->Stop();
    EXPECT_LT(loudnessOver(3.5f), kSilent);
    EXPECT_GT(loudnessOver(2), kAudible);

    KDSound2D::SetMute(true);
    bridge.ShowRewardedVideo("hat");
    // Seven seconds take in the whole video and the return to the game.
    EXPECT_LT(loudnessOver(7), kSilent);
}

TEST_F(DesktopHostTest, AdsAppearOnlyAsSamplesAndOnlyWhenAskedFor) {
    const auto askForAds = [this] {
        bridge.ShowBanner("", '5', -2, -2);
        bridge.ShowBanner("", '5', -2, -1);
        KDAdUtils::ShowChartboost(KDAdUtils::ChartboostLevel::LEVEL_RESUME);
    };
    askForAds();
    // Without demo ads the full-screen ad is answered with a failure, while the two banner calls
    // get no reply at all.
    EXPECT_EQ(RepliesAfter(0.1f), Texts{"no ad"});
    EXPECT_EQ(bridge.GetBannerRealSize('5'), Vec2(0));

    // Replaces the host in place; the listeners hang on the bridge and go on noting.
    host.emplace(HostOptions{.demoAds = true});
    askForAds();
    // Two calls for a banner report it once, and ten seconds on the ad is still up: it waits for a
    // tap.
    EXPECT_EQ(RepliesAfter(10), (Texts{"banner", "ad"}));
    EXPECT_EQ(bridge.GetBannerRealSize('5'), Node::FindActive("strip")->Size());
    Tap("continue");
    bridge.HideBanner();
    EXPECT_EQ(RepliesAfter(0.1f), (Texts{"ad closed", "banner gone"}));
}

TEST_F(DesktopHostTest, OnlyYesQuits) {
    bridge.CallAction_Void(16);
    Tap("no");
    EXPECT_FALSE(HostOverlay::Current());

    bridge.CallAction_Void(16);
    // The question has to be up before the key arrives, as Escape is meant to answer it like a no.
    Tick();
    Input::QueueKey(Key::Escape, true);
    Input::QueueKey(Key::Escape, false);
    Tick(3);
    EXPECT_FALSE(HostOverlay::Current());
    EXPECT_FALSE(engine->IsQuitRequested());

    bridge.CallAction_Void(16);
    Tap("yes");
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(DesktopHostTest, AQuestionsAnswerComesBackWithItsTag) {
    std::string answer;
    bridge.ShowMessageBoxYesNo("Tea", "More?", 8, {kNoOwner, [&](int tag, const std::string& value) {
                                                       answer = std::to_string(tag) + value;
                                                   }});
    Tap("no");
    // The tag 8 comes back unchanged, followed by N for the button tapped.
    EXPECT_EQ(answer, "8N");
}

TEST_F(DesktopHostTest, LinksAndMailGoToTheSystem) {
    Texts opened;
    // Returns true, as a list that just took an address is not empty, and so tells the host that
    // the address was opened.
    Os::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    bridge.OpenURL("https://a.test", true);
    bridge.OpenURL("file:///etc/passwd");
    bridge.SendEMail("a@a.test", "tea & buns", "hi", "");
    // The file address is missing because it was not passed on. In the mail the space becomes %20
    // and the ampersand %26, which would otherwise end the subject early.
    EXPECT_EQ(opened, (Texts{"https://a.test", "mailto:a@a.test?subject=tea%20%26%20buns&body=hi"}));
}

// The privacy policy is a page of the package, and a link that names a page of the package reaches no other file.
TEST_F(DesktopHostTest, OnlyThePackagesOwnPagesOpenAsFiles) {
    Texts opened;
    Os::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    const std::string package = Os::FileUrl(kPackage);
    const std::string page = Os::FileUrl(std::string(kPackage) + "/Docs/privacy_policy_zh.html");
    // In turn: a climb out of Docs, the same climb with escaped dots, a package file outside Docs,
    // a page that does not exist, a doubled slash, a sibling folder whose name merely begins like
    // the package's, and a file elsewhere.
    for (const std::string& url :
         {package + "/Docs/../../CMakeCache.txt", package + "/Docs/%2E%2E/checksums.txt", package + "/checksums.txt",
          package + "/Docs/missing.html", package + "//Docs/privacy_policy.html",
          package + "-copy/Docs/privacy_policy.html", Os::FileUrl("/etc/hostname")}) {
        bridge.OpenURL(url, true);
    }
    EXPECT_EQ(opened, Texts{});
    // A real page still gets through, which proves that the empty list above comes from refusals
    // and not from an opener that is never called.
    bridge.OpenURL(page, true);
    EXPECT_EQ(opened, Texts{page});
}

// As on a desktop without a browser: the parent is told where the page lies.
TEST_F(DesktopHostTest, APageThatCannotBeShownIsNamed) {
    // Returning false stands for a system that could not open the address.
    Os::SetUrlOpener([](const std::string&) { return false; });
    bridge.OpenURL(Os::FileUrl(std::string(kPackage) + "/Docs/privacy_policy.html"), true);
    Step(0.5f);
    ASSERT_TRUE(HostOverlay::Current());
    const std::string message = HostOverlay::Current()->node->FindDeep("message")->Get<Label>()->Text();
    EXPECT_THAT(message, testing::HasSubstr(I18N::Get("PAGE_LIES_HERE")));
    EXPECT_THAT(message, testing::HasSubstr(std::string(kPackage) + "/Docs/privacy_policy.html"));
    Tap("yes");
    EXPECT_FALSE(HostOverlay::Current());
}

// A notice asks nothing: a tap on the dimmed screen beside it closes it as well as its OK.
TEST_F(DesktopHostTest, ANoticeClosesByATapBesideIt) {
    Os::SetUrlOpener([](const std::string&) { return false; });
    bridge.OpenURL(Os::FileUrl(std::string(kPackage) + "/Docs/privacy_policy.html"), true);
    Step(0.5f);
    ASSERT_TRUE(HostOverlay::Current());
    const Ref<Node> mask = HostOverlay::Current()->node->FindDeep("mask");
    const Rect screen = ScreenRect(*mask, mask->LocalRect(), *CameraOf(*mask));
    // Twenty units in from the corner, on the mask but well clear of the dialog in the middle.
    const Vec2 beside = screen.Min() + Vec2(20, 20);
    Input::QueuePointerDown(beside);
    Input::QueuePointerUp(beside);
    Tick(3);
    EXPECT_FALSE(HostOverlay::Current());
}

// The award page lies on the maker's web site. A game whose site is a folder of the package has none, and says so.
TEST_F(DesktopHostTest, TheAwardDialogOpensTheSitesPageOrSaysThatThereIsNone) {
    Texts opened;
    Os::SetUrlOpener([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    bridge.ShowAwardDialog("1001", "https://maker.test/award/award_show.action");
    Step(0.5f);
    EXPECT_EQ(opened, Texts{"https://maker.test/award/award_show.action"});
    EXPECT_FALSE(HostOverlay::Current());

    bridge.ShowAwardDialog("1001", "Docs/award/award_show.action");
    Step(0.5f);
    ASSERT_TRUE(HostOverlay::Current());
    EXPECT_EQ(HostOverlay::Current()->node->FindDeep("message")->Get<Label>()->Text(), I18N::Get("NO_AWARD_PAGE"));
    // Still the one address from before: the relative one was never handed to the system.
    EXPECT_EQ(opened.size(), 1u);
    Tap("yes");
    EXPECT_FALSE(HostOverlay::Current());
}

TEST_F(DesktopHostTest, TheDeviceIdStaysWithTheProfile) {
    const std::string id = bridge.GetDeviceUID();
    EXPECT_EQ(id.size(), 36u);
    // The first host is destroyed before the second is built, so an id made up afresh by each host
    // would differ here.
    host.emplace();
    EXPECT_EQ(bridge.GetDeviceUID(), id);
}

}  // namespace
}  // namespace lk
