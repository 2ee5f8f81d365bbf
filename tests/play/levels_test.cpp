/*
 * Plays the levels with simulated players of differing skill and checks how each one ends. The
 * fixtures take a level and a screen shape, or a kind of player, from the test parameter. The
 * tests hand Enter a callback that drives the game, then read the result from ChefUI::Instance or
 * from the popups that are open.
 */
#include "game/frame/config/level_tables.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

class EachLevel : public RestaurantTest, public testing::WithParamInterface<std::tuple<int, ScreenShape>> {
protected:
    void SetUp() override {
        UseShape(std::get<ScreenShape>(GetParam()));
        // The seed is the level's own number, so a level gets the same seed on the phone and on
        // the tablet, and again in the next run.
        options.seed = level;
    }

    // Initialised while the fixture is constructed, so SetUp can already use it.
    const int level = std::get<int>(GetParam());
};
// Shape first, then number, as in Phone7. The two together keep the names unique within a suite,
// which GoogleTest demands.
std::string NameOf(const testing::TestParamInfo<std::tuple<int, ScreenShape>>& test) {
    return fmt::format("{}{}", EnumName(std::get<1>(test.param)), std::get<0>(test.param));
}
// Range leaves out its end, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(, EachLevel,
                         testing::Combine(testing::Range(1, MainData::kLastLevel + 1),
                                          testing::Values(ScreenShape::Phone, ScreenShape::Tablet)),
                         NameOf);

// A suite of its own, so that it can have fewer parameters with the same SetUp: levels 1 to 5 on
// two shapes, ten runs for each test.
class FirstLevels : public EachLevel {};
INSTANTIATE_TEST_SUITE_P(, FirstLevels,
                         testing::Combine(testing::Range(1, 6),
                                          testing::Values(ScreenShape::Phone, ScreenShape::Tablet)),
                         NameOf);

TEST_P(EachLevel, AChildsPacePassesWithoutAnUpgradeAndWinsEveryStarOfTheFirstHalf) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        // The division drops a remainder: were the last level 21, levels 1 to 10 would need three
        // stars and 11 onwards two.
        EXPECT_GE(ChefUI::Instance->mGetStarCount, level <= MainData::kLastLevel / 2 ? 3 : 2);
    });
}

// The youngest players tap once every two seconds and do not wait for the shopkeeper to stop.
TEST_P(FirstLevels, TheYoungestPlayerWinsAStar) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Young, "PopUpBill"));
        fmt::print("| {} | {:.1f} | {}/{} | {} |\n", level, game.Elapsed() / 60, ChefUI::Instance->mCompelteGuestCount,
                   GuestConfigByte::At(level).num, ChefUI::Instance->mGetStarCount);
        EXPECT_GE(ChefUI::Instance->mGetStarCount, 1);
    });
}

TEST_P(EachLevel, EndsForAPlayerWhoDoesNothing) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(playtest::PlayLevel(game, Chef::Idle, 2 * kLongestLevel));
        // The level's configuration decides which ending is right: a NotBleedTo0 above zero must
        // lead to GameLose, otherwise the bill appears, and no star is won in either case.
        EXPECT_TRUE(game.IsOpen(GuestConfigByte::At(level).NotBleedTo0 > 0 ? "GameLose" : "PopUpBill"));
        EXPECT_EQ(ChefUI::Instance->mGetStarCount, 0);
    });
}

TEST_P(EachLevel, CanBeFinishedAfterAMinuteOfRandomTaps) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        EXPECT_TRUE(FinishesAfterAMonkey(game, level, level)) << testing::PrintToString(game.Popups());
    });
}

struct Score {
    int stars = 0, guests = 0;
};

class LateLevels : public RestaurantTest, public testing::WithParamInterface<playtest::Chef> {
protected:
    // Returns a value, so it checks with EXPECT: a failing ASSERT returns nothing and compiles
    // only in a void function. GetParam is static, so this function can call it too.
    static Score PlayTheBusiest(Driver& game) {
        Score score;
        for (const int level : {14, 15, 16, 17, 18, 19, 20}) {
            playtest::OpenLevel(game, level);
            EXPECT_TRUE(PlayTo(game, GetParam(), "PopUpBill")) << level;
            EXPECT_GT(ChefUI::Instance->mGetStarCount, 0) << level;
            score.stars += ChefUI::Instance->mGetStarCount;
            score.guests += ChefUI::Instance->mCompelteGuestCount;
            // The bill must be closed and home reached before the next round opens another level.
            EXPECT_TRUE(game.TapOn("PopUpBill/frame/close") && ReachesHome(game));
        }
        fmt::print("| {} | {} |\n", score.stars, score.guests);
        return score;
    }
};
INSTANTIATE_TEST_SUITE_P(, LateLevels, testing::Values(playtest::Chef::Good, playtest::Chef::Slow),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(LateLevels, ALargerTrayAndQuickerStovesWinMoreStars) {
    Enter(MainData::kLastLevel, [](Driver& game) {
        Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
        // The baseline has to come first, because the upgrades below are set in the same running
        // game and would count in both totals.
        const Score without = PlayTheBusiest(game);
        for (const char* tool : {"Tray", "Steamer", "BBQS"})
            UpgradeData::instance().SetUpgradwLockLevel(tool, UpgradeData::MaxLevel(tool));
        const Score with = PlayTheBusiest(game);
        // Strictly more is required, so a baseline that already won all there is to win would fail
        // here.
        EXPECT_GT(with.stars, without.stars);
        EXPECT_GT(with.guests, without.guests);
    });
}

}  // namespace
}  // namespace lk
