#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/state/game_data_manager.h"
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
        EXPECT_TRUE(FinishesAfterAMonkey(game, level, level)) << testing::PrintToString(game.Popups());
    });
}

// Buys the cheapest upgrade on offer, if the coins are there.
bool BuyAnUpgrade(int level) {
    UpgradeData& upgrades = UpgradeData::instance();
    std::string cheapest;
    int price = GameDataManager::GetCoinNumber() + 1;
    for (const std::string item : UpgradeData::UpgradeList) {
        if (item.starts_with("BBQ") && level < UpgradeData::kGrillLevel) continue;
        if ((item == "Plate" || item == "Pastry") && level < UpgradeData::kPastryLevel) continue;
        const auto* next =
            UpgradelItemsConfigByte::Tem(fmt::format("{}_{}", item, upgrades.GetUpgrageLockLevel(item) + 1));
        if (next && next->num < price) std::tie(cheapest, price) = std::pair(item, next->num);
    }
    if (cheapest.empty()) return false;
    CommonUI::Instance->SubCoin(price, {}, false);
    upgrades.SetUpgradwLockLevel(cheapest, upgrades.GetUpgrageLockLevel(cheapest) + 1);
    return true;
}

using Campaign = RestaurantTest;

TEST_F(Campaign, EveryLevelPaysForAnUpgradeAndLastsTwoToFourMinutes) {
    Launch([](Driver& game) {
        for (int level = 1; level <= MainData::kLastLevel; ++level) {
            SCOPED_TRACE(level);
            if (level > 1) playtest::OpenLevel(game, level);
            ASSERT_TRUE(StartPlay(game));
            const double start = game.Elapsed();
            ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
            EXPECT_NEAR(game.Elapsed() - start, 180, 60);
            ASSERT_TRUE(game.TapOn("PopUpBill/frame/close") && ReachesHome(game));

            EXPECT_TRUE(BuyAnUpgrade(level + 1) || level == MainData::kLastLevel);
            while (BuyAnUpgrade(level + 1)) continue;
        }
        EXPECT_EQ(Prefs::GetInt("MainLevel"), MainData::kLastLevel + 1);
    });
}

}  // namespace
}  // namespace lk
