// The host's own question before the game quits.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

constexpr const char* kDialog = "QuitDialog/canvas/popup/frame";

class QuitTest : public RestaurantTest, public testing::WithParamInterface<ScreenShape> {};

// As the home button's question does, it shows what a quit in a level gives up: the coins and pearls not yet paid.
TEST_P(QuitTest, InALevelItShowsTheEarningsThatAQuitLoses) {
    UseShape(GetParam());
    Enter(3, [](Driver& game) {
        const auto ask = [&] {
            game.Press(Key::Escape);
            game.Step(0.5f);
        };
        const auto shows = [&](std::string_view part) { return game.Find(fmt::format("{}/{}", kDialog, part)); };
        ASSERT_TRUE(StartPlay(game));
        ask();
        EXPECT_TRUE(shows("message") && !shows("loss") && !shows("lossTip"));
        ASSERT_TRUE(game.TapOn(fmt::format("{}/no", kDialog)));
        game.Step(0.5f);

        for (const auto& [coins, pearls] : {std::pair{23, 2}, std::pair{0, 1}}) {
            SCOPED_TRACE(testing::Message() << coins << " coins and " << pearls << " pearls");
            ChefDataManager::Instance->mCurLevelAddCoin = coins;
            ChefDataManager::Instance->mCurLevelPearl = pearls;
            ask();
            EXPECT_TRUE(!shows("message") && shows("lossTip"));
            const auto coinLabel = shows("loss/coins/label");
            const auto pearlLabel = shows("loss/pearls/label");
            EXPECT_EQ(coinLabel ? coinLabel->text : "none", coins ? std::to_string(coins) : "none");
            ASSERT_TRUE(pearlLabel);
            EXPECT_EQ(pearlLabel->text, std::to_string(pearls));
            // One alone stands in the middle.
            if (!coins) EXPECT_NEAR(pearlLabel->rect.Center().x, game.Find(kDialog)->rect.Center().x, 60);
            ASSERT_TRUE(game.TapOn(fmt::format("{}/no", kDialog)));
            game.Step(0.5f);
        }
        EXPECT_EQ(game.Page(), "P001_Chef");
    });
}

// A level that has reached its bill is kept, whether the bill closes or not, so a quit there gives up nothing.
TEST_P(QuitTest, AtTheBillItSaysNothingIsLostAndNothingIs) {
    UseShape(GetParam());
    Enter(3, [&](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        ASSERT_GT(ChefDataManager::Instance->mCurLevelAddCoin, 0);
        game.Press(Key::Escape);
        game.Step(0.5f);
        const auto shows = [&](std::string_view part) { return game.Find(fmt::format("{}/{}", kDialog, part)); };
        EXPECT_TRUE(shows("message") && !shows("loss") && !shows("lossTip"));
        ASSERT_TRUE(game.TapOn(fmt::format("{}/yes", kDialog)));
        game.Step(0.5f);
    });
    EXPECT_EQ(Saved().count("GameCoinNumber"), 0u);
    Launch([&](Driver& game) { game.Step(10); });
    const Prefs::Values paid = Saved();
    EXPECT_GT(std::get<int>(paid.at("GameCoinNumber")), 0);
    EXPECT_EQ(paid.at("MainLevel"), Prefs::Value(4));
}

// Once the bill's OK has paid the day, a quit gives up nothing: neither while the bill flies away nor once the page
// sets off for home, when the bill is gone and the level's record is not.
TEST_P(QuitTest, AfterTheBillItSaysNothingIsLost) {
    UseShape(GetParam());
    Enter(2, [&](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        ASSERT_GT(ChefDataManager::Instance->mCurLevelAddCoin, 0);
        ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));
        const auto shows = [&](std::string_view part) { return game.Find(fmt::format("{}/{}", kDialog, part)); };
        const std::pair<const char*, std::function<bool()>> moments[] = {
            {"just after the OK", [] { return true; }},
            {"as the page leaves", [] { return LoadingScene::IsLoading && ChefDataManager::Instance; }},
        };
        for (const auto& [moment, until] : moments) {
            SCOPED_TRACE(moment);
            ASSERT_TRUE(game.StepUntil(until, 5));
            game.Press(Key::Escape);
            game.Step(0.6f);
            EXPECT_TRUE(shows("message") && !shows("loss") && !shows("lossTip"));
            ASSERT_TRUE(game.TapOn(fmt::format("{}/no", kDialog)));
        }
        EXPECT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
    });
}

INSTANTIATE_TEST_SUITE_P(, QuitTest, testing::Values(ScreenShape::Phone, ScreenShape::Tablet));

}  // namespace
}  // namespace lk
