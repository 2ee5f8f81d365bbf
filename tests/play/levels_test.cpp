#include "game/frame/config/level_tables.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

class EachLevel : public RestaurantTest, public testing::WithParamInterface<std::tuple<int, ScreenShape>> {
protected:
    void SetUp() override {
        UseShape(std::get<ScreenShape>(GetParam()));
        options.seed = level;
    }

    const int level = std::get<int>(GetParam());
};
INSTANTIATE_TEST_SUITE_P(, EachLevel,
                         testing::Combine(testing::Range(1, MainData::kLastLevel + 1),
                                          testing::Values(ScreenShape::Phone, ScreenShape::Tablet)),
                         [](const auto& test) {
                             return fmt::format("{}{}", EnumName(std::get<1>(test.param)), std::get<0>(test.param));
                         });

TEST_P(EachLevel, AChildsPaceWinsEveryStarWithoutAnUpgrade) {
    Enter(level, [](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        EXPECT_EQ(ChefUI::Instance->mGetStarCount, 3);
    });
}

TEST_P(EachLevel, EndsForAPlayerWhoDoesNothing) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(playtest::PlayLevel(game, Chef::Idle, 2 * kLongestLevel));
        EXPECT_TRUE(game.IsOpen(GuestConfigByte::At(level).NotBleedTo0 > 0 ? "GameLose" : "PopUpBill"));
        EXPECT_EQ(ChefUI::Instance->mGetStarCount, 0);
    });
}

TEST_P(EachLevel, CanBeFinishedAfterAMinuteOfRandomTaps) {
    Enter(level, [this](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        EXPECT_TRUE(FinishesAfterAMonkey(game, level, level));
    });
}

}  // namespace
}  // namespace lk
