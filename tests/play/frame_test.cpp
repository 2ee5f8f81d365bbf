// Launching, switching pages, and what the HUD keeps from one run to the next.
#include "engine/storage/prefs.h"
#include "game/frame/ads/pearl_videos.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/state/game_data_manager.h"
#include "play/play_test.h"

namespace lk {
namespace {

// Drives the whole game through Launch, which hands each test a Driver to step, tap and query.
// Except for the launch test, the tests first go to the dress-up page, so the popups they meet
// there are ones they caused. Saved values carry over from one Launch to the next within a test,
// while options are changed between launches.
class FramePlay : public PlayTest {
protected:
    static bool Reach(Driver& game, std::string_view page) {
        // The page's name is not enough, since the new page is already current while the loading
        // overlay still covers it.
        const bool reached = game.StepUntil([&] { return game.Page() == page && !LoadingScene::IsLoading; });
        game.Step(0.2f);
        return reached;
    }

    // The dress-up page shows the counters and opens nothing by itself.
    static void GoToQuietPage(Driver& game) {
        // Must be set before the first step: a fresh profile would otherwise land on P001_Chef and
        // the wait for Main would fail.
        Prefs::SetInt("LaunchIsFirstGameIn", 1);
        ASSERT_TRUE(Reach(game, "Main"));
        LoadingScene::GotoScene(PageNumber::P002);
        ASSERT_TRUE(Reach(game, "P002_Dress"));
        game.Step(1);
    }

    static void WatchAllPearlVideos(Driver& game) {
        // Counting from the present balance lets this run again on a later day, when it goes from
        // 3 to 6.
        const int before = GameDataManager::GetPearlNumber();
        ASSERT_TRUE(game.TapOn("commonUI/pearls"));
        for (int watched = 1; watched <= 3; ++watched) {
            game.Step(2);
            ASSERT_TRUE(game.TapOn("getBtn"));
            // Waiting for the exact balance keeps the next tap from coming before this video's
            // pearl is paid.
            ASSERT_TRUE(game.StepUntil([&] { return GameDataManager::GetPearlNumber() == before + watched; }));
        }
        // Nothing is tapped here: after the third video the popup has to close by itself.
        ASSERT_TRUE(game.StepUntil([] { return !GameUtil::IsAnyPopupOpen(); }));
        EXPECT_FALSE(CommonUI::Instance->pearlAdd->IsActive());
    }
};

TEST_F(FramePlay, TheFirstLaunchOpensTheRestaurantAndTheNextTheHomePage) {
    options.game.channel = "ONE_WITHOUT_A_ROW";
    // The order matters, as both launches share one profile: the first leaves behind what sends
    // the second to Main.
    for (const char* page : {"P001_Chef", "Main"}) {
        Launch([&](Driver& game) {
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Launch"; }));
            EXPECT_TRUE(Reach(game, page));
            game.Step(3);
        });
    }
}

TEST_F(FramePlay, ASwitchClosesPopupsIgnoresASecondAndHoldsInputUntilTheOverlayGoes) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        const auto popup = PopupWindowFactory::Open("WatchAds");
        LoadingScene::GotoScene(PageNumber::P000);
        // Asked for while the first switch is under way, so Main must still be the page that
        // comes.
        LoadingScene::GotoScene(PageNumber::P001);
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        // The overlay must still be up 0.8 after Main appears and gone at 1.2, after the further
        // 0.4 below.
        game.Step(0.8f);
        EXPECT_FALSE(popup);
        EXPECT_TRUE(Node::FindActive("LoadingScene"));
        EXPECT_FALSE(PBase::IsSceneTouchEable());

        game.Step(0.4f);
        EXPECT_FALSE(Node::FindActive("LoadingScene"));
        EXPECT_TRUE(PBase::IsSceneTouchEable());
        EXPECT_EQ(PBase::s_lastGameNumber, PageNumber::P002);
        EXPECT_EQ(FKUtils::s_FKInterstitialSource, FKInterstitialAdsSource::LoadingMiniGameOut);
    });
}

TEST_F(FramePlay, ASwitchThatFailsLeadsHome) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        LoadingScene::GotoScene("Nowhere");
        EXPECT_TRUE(Reach(game, "Main"));
        EXPECT_TRUE(PBase::IsSceneTouchEable());
        EXPECT_EQ(Faults::Count(), 1);
        // The fault was expected, so it is cleared once counted.
        Faults::Forget();
    });
}

TEST_F(FramePlay, OnlyALongAbsenceEarnsAnInterstitial) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        // Just under and just over the limit of 90. The short absence goes first, because a source
        // set by the long one could still be there afterwards.
        for (const double away : {89.5, 90.5}) {
            game.SetFocused(false);
            game.GetClock().Skip(away);
            game.SetFocused(true);
            EXPECT_EQ(FKUtils::s_FKInterstitialSource == FKInterstitialAdsSource::WillEnterForeground, away > 90);
        }
    });
}

TEST_F(FramePlay, ThereAreThreePearlVideosADayAndBalancesOutliveTheRun) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        WatchAllPearlVideos(game);
        CommonUI::Instance->AddCoin(25);
    });
    Launch([](Driver& game) {
        GoToQuietPage(game);
        EXPECT_EQ(game.Find("coins/pill/label").value().text, "25");
        ASSERT_TRUE(game.TapOn("commonUI/pearls"));
        EXPECT_TRUE(game.IsOpen("CardNoPearlTipPanel"));
    });
    // Changed between launches, so the next run starts on a new day with three videos again.
    options.date = options.date.AddDays(1).Date();
    Launch([](Driver& game) {
        GoToQuietPage(game);
        WatchAllPearlVideos(game);
        // Three pearls kept from the first day and three earned on this one.
        EXPECT_EQ(GameDataManager::GetPearlNumber(), 6);
    });
}

TEST_F(FramePlay, HoldingFOpensOneMakeover) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        // The key is never released, so a repeated opening would show as a second entry in the
        // list.
        Input::QueueKey(Key::F, true);
        game.Step(3);
        EXPECT_EQ(game.Popups(), std::vector<std::string>{"ModelTransformPanel"});
    });
}

TEST_F(FramePlay, HoldingFOpensTheMakeoverOverAnotherPopup) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        ASSERT_TRUE(PopupWindowFactory::Open("WatchAds"));
        game.Step(1);
        Input::QueueKey(Key::F, true);
        game.Step(3);
        // The list is in order of opening, and the earlier popup must stay open beneath.
        EXPECT_EQ(game.Popups(), (std::vector<std::string>{"WatchAds", "ModelTransformPanel"}));
    });
}

// The budget is read as it is saved, and a day that was given more videos keeps them.
TEST_F(FramePlay, APearlVideoTakesOneFromTheSavedBudget) {
    Launch([](Driver& game) {
        GoToQuietPage(game);
        // Written while the HUD is already up: a count held since launch, or one capped at three,
        // would leave 2 instead of 4.
        Prefs::SetInt("WatchAdsGetPearlTime", 5);
        const int before = GameDataManager::GetPearlNumber();
        ASSERT_TRUE(game.TapOn("commonUI/pearls"));
        game.Step(2);
        ASSERT_TRUE(game.TapOn("getBtn"));
        ASSERT_TRUE(game.StepUntil([&] { return GameDataManager::GetPearlNumber() == before + 1; }));
        EXPECT_EQ(Prefs::GetInt("WatchAdsGetPearlTime"), 4);
        EXPECT_EQ(CommonUI::Instance->watchAdsGetPearlTime, 4);
    });
}

}  // namespace
}  // namespace lk
