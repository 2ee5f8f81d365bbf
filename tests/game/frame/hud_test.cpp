/*
 * Drives the HUD over a bare page and checks what the player sees against what is stored. Coin
 * operations store the balance at once and let the counter follow as icons land, so the tests read
 * both after exact stretches of time. The rest taps buttons, or shows and hides banners and looks
 * at the recorded native actions and the moved controls. OpenPage comes first in each test, as the
 * HUD is exercised with a page present.
 */
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/ads/ad_util.h"
#include "game/frame/ads/banner_util.h"
#include "game/frame/ads/pearl_videos.h"
#include "game/frame/frame_test.h"
#include "game/frame/layout/vui_anchor.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/util/tween_effects.h"

namespace lk {
namespace {

using GameDataManager::GetCoinNumber;
using testing::ElementsAre;

class HudTest : public FrameTest {
protected:
    static std::string CoinText() { return Hud()->coinCanvas->node->GetInChildren<Label>()->Text(); }
};

TEST_F(HudTest, ABalanceIsStoredAtOnceAndTheCounterCatchesUp) {
    OpenPage();
    // Counted before the coins fly, so that the same number afterwards proves that no icon is left
    // behind.
    const int nodes = Scenes::NodeCount();
    Hud()->AddCoin(100);
    EXPECT_EQ(GetCoinNumber(), 100);
    EXPECT_EQ(CoinText(), "0");
    EXPECT_EQ(Hud()->coinCanvas->sorting.layer, SortingLayer::Loading);
    Step(0.7f);
    // With landings at 0.4375, 0.5375 and 0.6375 s, three icons have arrived by 0.7 s and the next
    // is still in the air.
    EXPECT_EQ(CoinText(), "3");
    Step(2);
    EXPECT_EQ(CoinText(), "100");
    EXPECT_EQ(Hud()->coinCanvas->sorting.layer, SortingLayer::GameUI);
    EXPECT_EQ(Scenes::NodeCount(), nodes);
}

// An icon is gone as it lands on the counter: the first of two lands 0.4375 s after the start, the second 0.1 s later.
TEST_F(HudTest, AFlyingIconIsGoneAsItLands) {
    OpenPage();
    const int nodes = Scenes::NodeCount();
    Hud()->AddCoin(2);
    // Between the two landings: one icon has been counted and one still exists. The next check, at
    // 0.55 s, comes just after the second landing at 0.5375 s.
    Step(0.45f);
    EXPECT_EQ(Scenes::NodeCount(), nodes + 1);
    EXPECT_EQ(CoinText(), "1");
    Step(0.1f);
    EXPECT_EQ(Scenes::NodeCount(), nodes);
}

// Without the animation a balance is only stored: the counter goes on showing what it showed.
TEST_F(HudTest, BalancesAreClampedAndWithoutAnimationOnlyStored) {
    OpenPage();
    const std::string shown = CoinText();
    Hud()->AddCoin(5, false);
    // 5 plus the largest int does not fit an int, so the sum has to be limited without overflowing
    // on the way to 9999.
    Hud()->AddCoin(std::numeric_limits<int>::max(), false);
    EXPECT_EQ(GetCoinNumber(), 9999);
    Hud()->SubCoin(10000, {}, false);
    EXPECT_EQ(GetCoinNumber(), 0);
    EXPECT_EQ(CoinText(), shown);
    Hud()->SetCoinNum(12345);
    EXPECT_EQ(CoinText(), "9999");

    host.channel = "AUDIT";
    // The stored coin balance is 0 at this point; on this channel both getters answer 9999
    // regardless.
    EXPECT_EQ(std::pair(GetCoinNumber(), GameDataManager::GetPearlNumber()), std::pair(9999, 9999));
}

TEST_F(HudTest, ASecondOperationCompletesTheFirstAndHasTheLastWord) {
    OpenPage<PageNumber::P001>();
    std::vector<int> completed;
    Hud()->AddCoin(100, true, {}, {kNoOwner, [&] { completed.push_back(1); }});
    Step(0.1f);
    Hud()->SubCoin(1, {}, true, {kNoOwner, [&] { completed.push_back(2); }});
    // The first callback runs while the second operation starts, not when its own animation would
    // have ended. The counter then ends at 100 - 1 = 99.
    EXPECT_THAT(completed, ElementsAre(1));
    EXPECT_TRUE(Hud()->coinCanvas->node->IsActive());

    Step(3);
    EXPECT_THAT(completed, ElementsAre(1, 2));
    EXPECT_EQ(CoinText(), "99");
    EXPECT_FALSE(Hud()->coinCanvas->node->IsActive());
    EXPECT_NE(Hud()->coinCanvas->sorting.layer, SortingLayer::Loading);
}

TEST_F(HudTest, TheCardDrawsDotShowsWhenADrawIsAffordable) {
    OpenPage();
    // A draw takes 100 coins or one pearl. Neighbouring cases expect opposite answers, so the dot
    // has to go out as well as come on.
    for (const auto& [coins, pearls, shown] : {std::tuple(99, 0, false), {100, 0, true}, {0, 0, false}, {0, 1, true}}) {
        GameDataManager::SetCoinNumber(coins);
        GameDataManager::SetPearlNumber(pearls);
        Tick(30);
        EXPECT_EQ(Hud()->cardGetButton->Find("new")->IsActive(), shown) << coins << " " << pearls;
    }
}

TEST_F(HudTest, ButtonsAreThrottledAndCanStopBreathing) {
    OpenPage<PageNumber::P002>();
    int clicks = 0;
    Hud()->SetNextClickCallback({kNoOwner, [&] { ++clicks; }});
    Hud()->ShowNextButton();
    Tap(Hud()->nextButton);
    // This tap follows the first within a few ticks and is swallowed; half a second later the
    // button listens again.
    Tap(Hud()->nextButton);
    EXPECT_EQ(clicks, 1);
    Step(0.5f);
    Tap(Hud()->nextButton);
    EXPECT_EQ(clicks, 2);

    // The HUD's own stop asks for an id in lower case, which no breathing carries; the frame's stop ends it.
    Step(0.5f);
    CommonUI::StopBreathAction(Hud()->nextButton);
    EXPECT_TRUE(Tweens::IsTweening(Hud()->nextButton));
    GameUtil::StopBreathAction(Hud()->nextButton);
    EXPECT_FALSE(Tweens::IsTweening(Hud()->nextButton));
}

TEST_F(HudTest, APageCountsPlayTimeAndAnswersTheBackKey) {
    OpenPage();
    Step(10);
    // OpenPage has already run half a second, so about 10.5 s have passed, yet the stored total
    // must be exactly 10, without the part second.
    EXPECT_EQ(Prefs::GetFloat("totalGameTime"), 10);
    Input::QueueKey(Key::Escape, true);
    Tick(5);
    EXPECT_EQ(host.Count(QVNativeAction::ACTION_VOID_CONFIRM_QUIT), 1);
}

TEST_F(HudTest, AnchoredControlsMakeWayForTheBanner) {
    OpenPage();
    const Ref<Node> control = Node::Create("control", Node::FindActive("GameUI"));
    control->Add<VUIAnchor>()->SetSide(VUIAnchor::Side::Top);
    control->Add<VUIAnchorFitNotchScreen>();
    EXPECT_FLOAT_EQ(control->AnchoredPosition().y, -168);

    for (int i = 0; i < 2; ++i) {
        BannerUtil::ShowBannarAd(BannerAdsPosition::Top);
        Step(0.2f);
        // -336 - 180 - 168 = -684. The second round asks for the same banner again and must give
        // the same place, so the shift does not add up.
        EXPECT_FLOAT_EQ(control->AnchoredPosition().y, 2 * -168 - 180 - 168);
    }
    BannerUtil::HideBannarAd();
    Step(0.2f);
    EXPECT_FLOAT_EQ(control->AnchoredPosition().y, -168);
}

TEST_F(HudTest, APendingBannerIsNotShownOverAPageSwitch) {
    OpenPage();
    // Drops what opening the page recorded, so that the count below concerns the pending banner
    // alone.
    host.actions.clear();
    BannerUtil::ShowLastBannarAd();
    LoadingScene::IsLoading = true;
    Step(0.5f);
    EXPECT_EQ(host.Count(kShowBanner), 0);
}

TEST_F(HudTest, CountersShowANumberWithoutStoringItAndTheButtonsAnswer) {
    OpenPage();
    GameDataManager::SetCoinNumber(7);
    // SetCoinNum changes the display, SetCoinNumber above changes the balance: 42 is shown while 7
    // stays stored.
    Hud()->SetCoinNum(42);
    Hud()->SetPearlNum(100000);
    EXPECT_EQ(CoinText(), "42");
    EXPECT_EQ(Hud()->pearlCanvas->node->GetInChildren<Label>()->Text(), "9999");
    EXPECT_EQ(GetCoinNumber(), 7);

    std::vector<bool> closes;
    Hud()->SetHomeClickCallback({kNoOwner, [&](bool isClose) { closes.push_back(isClose); }});
    Hud()->homeButton->SetActive(true);
    Tap(Hud()->homeButton);
    // Outlasts the throttle, else the second tap would not reach the callback.
    Step(0.5f);
    Hud()->homeIsClose = true;
    Tap(Hud()->homeButton);
    EXPECT_THAT(closes, ElementsAre(false, true));

    const auto sprite = [] { return Hud()->nextButton->Get<Image>()->sprite->name; };
    Hud()->ChangeNextStyle(false);
    EXPECT_EQ(sprite(), "end");
    Hud()->ChangeNextStyle(true);
    EXPECT_EQ(sprite(), "next-step-Button");

    GameUtil::SetPearlVideosLeft(0);
    Hud()->RefreshPearlAdsTime();
    EXPECT_EQ(GameUtil::GetPearlVideosLeft(), GameUtil::kPearlVideosPerDay);
}

TEST_F(HudTest, AControlAddedUnderAShownBannerIsMovedByTheLastHeight) {
    OpenPage();
    BannerUtil::ShowBannarAd(BannerAdsPosition::Top);
    Step(0.2f);
    const Ref<Node> control = Node::Create("control", Node::FindActive("GameUI"));
    control->Add<VUIAnchor>()->SetSide(VUIAnchor::Side::Top);
    // Lets the anchor place the control before its resting position is read.
    Tick();
    const float rest = control->AnchoredPosition().y;
    // The banner was up before the control existed, so the last height has to be applied again to
    // reach it.
    BannerUtil::refreshLastUIPos();
    Step(0.2f);
    EXPECT_GT(AdUtil::s_hRealUIHeight, 0);
    // The resting offset counts twice, then the height comes off. The notch test above has the
    // same form: 2 * -168 - (180 + 168) = -684.
    EXPECT_FLOAT_EQ(control->AnchoredPosition().y, 2 * rest - AdUtil::s_hRealUIHeight);
}

}  // namespace
}  // namespace lk
