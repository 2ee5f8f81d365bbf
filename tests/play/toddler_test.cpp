#include "play/toddler.h"

#include <fmt/core.h>

#include "game/frame/hud/balance_counter.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/frame/state/game_data_manager.h"
#include "play/play_test.h"
#include "play/seeds.h"

namespace lk {
namespace {

class ToddlerTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // A quarter of an hour for each seed, besides the ways home.
    static constexpr int kLaunches = 3;
    static constexpr float kLaunchSeconds = 300;

    // A child who says yes to quitting is not obeyed, so that every launch lasts its full time.
    void PlayAndWatch(Driver& game, RandomStream& random) {
        constexpr int kSecondsBetweenPictures = 20;
        // Drawing costs more than all the rest.
        const bool draws = GetParam() % 10 == 0;
        Toddler toddler(game, random);
        for (int look = 1; game.Elapsed() < kLaunchSeconds; ++look) {
            toddler.Play(1);
            if (draws && look % kSecondsBetweenPictures == 0) game.Draw();
            ASSERT_GE(GameDataManager::GetCoinNumber(), 0);
            ASSERT_GE(GameDataManager::GetPearlNumber(), 0);
            // The balances stop at 0, which would hide a purchase that was made without the means.
            ASSERT_EQ(BalanceCounter::Overdrafts(), 0) << Whereabouts(game);
            ASSERT_FALSE(IsAnyPopupOpenTwice()) << Whereabouts(game);
            ASSERT_EQ(Faults::Count(), 0) << Whereabouts(game);
        }
    }

    static bool IsAnyPopupOpenTwice() {
        std::vector<std::string> popups;
        for (const Ref<PopupWindowBase> popup : PopupWindowBase::GetOpenedWind()) {
            if (popup->State() <= WindowState::ShowComplete) popups.emplace_back(popup->Type().name);
        }
        // These are notes on the map, one for each tap; and each tap that reaches home asks again whether to leave.
        std::erase(popups, "UnlockTips");
        std::erase(popups, "LeaveTip");
        std::ranges::sort(popups);
        return std::ranges::adjacent_find(popups) != popups.end();
    }

    static std::string Whereabouts(Driver& game) {
        const std::string picture = fmt::format("toddler-{}.png", GetParam());
        game.Shot(picture);
        return fmt::format("at {:.0f} s on {} under {}; see {}", game.Elapsed(), game.Page(),
                           testing::PrintToString(game.Popups()), picture);
    }
};

TEST_P(ToddlerTest, BreaksNothingAndCanAlwaysGetHome) {
    RandomStream seeds(GetParam());
    Toddler::ChooseDevice(options.game, seeds);
    for (int launch = 0; launch < kLaunches && !HasFailure(); ++launch) {
        SCOPED_TRACE(testing::Message() << "launch " << launch);
        options.seed = seeds.Next();
        options.date.day += seeds.Range(0, 2);
        Launch([&](Driver& game) {
            RandomStream random(~options.seed);
            if (launch == 0) Toddler::ChooseProgress(random);
            ASSERT_NO_FATAL_FAILURE(PlayAndWatch(game, random));

            if (random.Value() < 0.5f) ASSERT_TRUE(FinishesTheLevel(game)) << Whereabouts(game);
            ASSERT_TRUE(FindsTheWayHome(game)) << Whereabouts(game);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, ToddlerTest, Seeds(6));

}  // namespace
}  // namespace lk
