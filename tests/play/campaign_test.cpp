// The whole game on one fresh profile, by taps alone, over five days. It prints the table of docs/levels.md.

#include <ranges>

#include "engine/core/strings.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/dialogue/p001_talk.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "play/home_test.h"
#include "play/seeds.h"

namespace lk {
namespace {

using playtest::Chef;

// The count of days below rounds up: 18 levels, for example, would make (18 + 3) / 4 = 5 days, the
// last with two levels.
constexpr int kLevelsADay = 4;
// The last day may be a short one.
constexpr size_t kDays = (MainData::kLastLevel + kLevelsADay - 1) / kLevelsADay;
// Only stops a level that never ends. The pace is judged by the minutes measured in PassLevel.
constexpr float kLongestLevel = 600;

// Bought in the evenings: one more falls due each evening but the last.
const std::vector<std::string> kNewClothes{"hat_2", "earring_2", "dress_5", "shoes_3"};

// Offers are compared by a pair whose first part is false for the three items that speed up the
// work, and false sorts first. A Tray at 300 thus beats any other kind of item at 50, and within a
// group the cheaper one wins.
struct Offer {
    std::string item;
    int level, price;

    // What makes the work quicker comes before what makes it pay better.
    auto Rank() const { return std::pair(item != "Tray" && item != "Steamer" && item != "BBQS", price); }
};

class Campaign : public HomeTest, public testing::WithParamInterface<std::tuple<Chef, int>> {
protected:
    static Chef Player() { return std::get<Chef>(GetParam()); }

    static void PlayDay(Driver& game, size_t day) {
        // Set anew in each launch, so that no day can gain anything from a video.
        SetVideos(game, VideoMode::Unready);
        if (day > 0) ASSERT_NO_FATAL_FAILURE(ComeHome(game));
        // Day 2, counted from 0, plays levels 9 to 12, or fewer if the last level comes sooner.
        const int first = static_cast<int>(day) * kLevelsADay + 1;
        for (int level = first; level < first + kLevelsADay && level <= MainData::kLastLevel; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level));
            // A failed ASSERT leaves only the helper it stands in, so each call is wrapped to end
            // the day as well.
            ASSERT_NO_FATAL_FAILURE(PassLevel(game, level));
            ASSERT_NO_FATAL_FAILURE(ComeHome(game));
            ASSERT_EQ(MainData::instance().GetPassedLevel(), level);
        }
        ASSERT_NO_FATAL_FAILURE(DrawCards(game));
        ASSERT_NO_FATAL_FAILURE(ReceiveAchievements(game));
        // Comes last, because the clothes are paid from the coins that the cards and achievements
        // leave.
        ASSERT_NO_FATAL_FAILURE(BuyClothes(game, day));
    }

private:
    // The first launch opens the first level by itself, and offers no upgrades; nor does a level once all are bought.
    static void PassLevel(Driver& game, int level) {
        int upgrades = 0;
        if (level > 1) ASSERT_TRUE(playtest::TapOnMap(game, level));
        if (level > 1 && NextUpgradePrice() > 0) {
            ASSERT_TRUE(Opens(game, "Upgrade"));
            while (BuyAnUpgrade(game)) ++upgrades;
            EXPECT_GT(upgrades, 0) << "the last level's earnings bought nothing";
        }
        // Plays only until the page reports that play has begun. The clock and the earnings are
        // taken from there, and the second call plays on to the bill.
        ASSERT_TRUE(playtest::PlayLevel(game, Player(), kLongestLevel, [] {
            const Ref<P001> page = Scenes::FindFirst<P001>();
            return page && page->IsPlaying();
        }));

        const double start = game.Elapsed();
        const int coins = Coins(), pearls = Pearls();
        ASSERT_TRUE(playtest::PlayLevel(game, Player(), kLongestLevel) && game.IsOpen("PopUpBill"));
        const double minutes = (game.Elapsed() - start) / 60;
        const ChefUI& hud = *ChefUI::Instance;
        TAP(game, "PopUpBill/frame/close");
        // The earnings are read after the bill is closed, and the counts from the level's display
        // before the way home leaves that page.
        fmt::print("| {} | {} | {:.1f} | {}/{} | {} | {} | {} |\n", level, upgrades, minutes, hud.mCompelteGuestCount,
                   hud.mCurLevelSumGuestCount, hud.mGetStarCount, Coins() - coins, Pearls() - pearls);
        // A good player may take from 2 to 4 minutes, a slower one up to 5.
        EXPECT_THAT(minutes, testing::AllOf(testing::Ge(2), testing::Le(Player() == Chef::Good ? 4 : 5)));
        if (level == MainData::kLastLevel) HearClosingStory(game);
    }

    static void HearClosingStory(Driver& game) {
        ASSERT_TRUE(game.StepUntil([] { return bool(Scenes::FindFirst<P001_Talk>()); }));
        const std::string line = game.Find("Dialog/box/paper/label").value().text;
        // The box need not hold the whole text of the row, so what it shows is compared with the
        // beginning.
        EXPECT_TRUE(GuestConfigByte::At(MainData::kClosingStoryRow).vip_dialog.starts_with(line));
    }

    // Takes the daily gift, declines what needs a video, and waits for the rest to go away.
    static void ComeHome(Driver& game) {
        ASSERT_TRUE(Reaches(game, "Main"));
        // Two quiet seconds in a row are needed; a popup that turns up after the first sets the
        // count back to 0. The sixtieth round gives up and prints what is still open.
        for (int quietSeconds = 0, patience = 60; quietSeconds < 2; game.Step(1)) {
            ASSERT_GT(--patience, 0) << testing::PrintToString(game.Popups());
            quietSeconds = game.Popups().empty() && PBase::IsSceneTouchEable() ? quietSeconds + 1 : 0;
            // The result is ignored, since a tap that does not succeed is tried again in the next
            // round.
            if (game.IsOpen("ModelTransformPanel")) game.TapOn("frame/close", 0);
            playtest::GetPastDailyBonus(game);
        }
    }

    static std::optional<Offer> BestAffordableOffer() {
        std::vector<Offer> offers;
        for (const std::string item : UpgradeData::UpgradeList) {
            // Leaves out items that the upgrade bar does not show at present.
            if (!Node::FindActive("iconBar/content/" + item)) continue;
            const int level = UpgradeData::instance().GetUpgrageLockLevel(item) + 1;
            // Rows are keyed by item and level: a Tray at level 2 is looked up as "Tray_3".
            const int price = UpgradelItemsConfigByte::At(fmt::format("{}_{}", item, level)).num;
            if (price <= Coins()) offers.push_back({item, level, price});
        }
        // Taking the least of an empty list is undefined, so this has to come first.
        if (offers.empty()) return std::nullopt;
        return std::ranges::min(offers, {}, &Offer::Rank);
    }

    // Returns false when nothing is affordable and also when a purchase fails, so the caller's
    // loop ends in both cases.
    static bool BuyAnUpgrade(Driver& game) {
        game.Step(2);
        const std::optional<Offer> offer = BestAffordableOffer();
        if (!offer) return false;

        const Vec2 bar = playtest::Inspect(Node::FindActive("iconBar")).value().rect.Center();
        // A tap is tried before each drag, and a drag moves 600 in all. Two go one way and three
        // go back, which reaches beyond the starting point on the other side; the closing 0 is
        // there for the tap after the last real drag.
        for (const float swipe : {300.0f, 300.0f, -300.0f, -300.0f, -300.0f, 0.0f}) {
            if (game.TapOn("iconBar/content/" + offer->item, 0)) break;
            game.Drag(bar - Vec2(0, swipe), bar + Vec2(0, swipe));
            game.Step(1);
        }
        // The order matters: the level is read only once the screen takes touches again after the
        // tap.
        const bool isBought = game.TapOn(fmt::format("{}/Button", offer->level)) &&
                              game.StepUntil(PBase::IsSceneTouchEable) &&
                              UpgradeData::instance().GetUpgrageLockLevel(offer->item) == offer->level;
        EXPECT_TRUE(isBought) << offer->item;
        return isBought;
    }

    // One card for coins, and then one for each pearl.
    static void DrawCards(Driver& game) {
        TAP(game, "cardGet");
        game.Step(1);
        TAP(game, "one");
        ASSERT_TRUE(Collect(game));
        TAP(game, "toPearls");
        game.Step(1);
        while (Pearls() > 0) {
            // Decided afresh each round: with 12 pearls the first tap is on "ten", and what
            // remains decides the next.
            TAP(game, Pearls() >= 9 ? "ten" : "one");
            ASSERT_TRUE(Collect(game));
        }
        TAP(game, "home");
        ASSERT_TRUE(Closes(game, "CardGet"));
    }

    static void ReceiveAchievements(Driver& game) {
        // Asked again after each visit, because a visit taps "get" only once.
        while (AchievementManager::Instance().OwnNew()) {
            for (const char* button : {"achievement", "get", "home"}) TAP(game, button);
            ASSERT_TRUE(Closes(game, "Achievement"));
        }
    }

    // The price of the cheapest upgrade still to buy, or 0.
    static int NextUpgradePrice() {
        // Zero stands for nothing found yet, which relies on every real price being above 0.
        int cheapest = 0;
        for (const std::string item : UpgradeData::UpgradeList) {
            const int level = UpgradeData::instance().GetUpgrageLockLevel(item);
            // An item at its highest level has no next row to look up.
            if (level == UpgradeData::MaxLevel(item)) continue;
            const int price = UpgradelItemsConfigByte::At(fmt::format("{}_{}", item, level + 1)).num;
            if (cheapest == 0 || price < cheapest) cheapest = price;
        }
        return cheapest;
    }

    // What has fallen due and is not yet owned, as far as the coins go. They keep the price of the next upgrade for
    // the morning, so that every level's earnings buy one; on the last evening they keep nothing back.
    static std::vector<std::string> ClothesToBuy(size_t day) {
        // May fall below 0, and then nothing with a price is bought. With 1000 coins and an
        // upgrade at 300, 700 are free: a piece at 500 is taken and one at 400 waits.
        int coins = Coins() - (day + 1 < kDays ? NextUpgradePrice() : 0);
        std::vector<std::string> clothes;
        // Starts from the first piece every evening, so one that was too dear is considered again.
        // On the fifth evening take(5) simply yields all four.
        for (const std::string& item : kNewClothes | std::views::take(day + 1)) {
            const int price = Strings::ParseInt(ScrollItemsConfigByte::At(item).getTypeValue).value();
            // Goes on after a piece that is too dear, so a cheaper one behind it can still be
            // bought.
            if (Owns(item) || price > coins) continue;
            coins -= price;
            clothes.push_back(item);
        }
        return clothes;
    }

    static void BuyClothes(Driver& game, size_t day) {
        const std::vector<std::string> clothes = ClothesToBuy(day);
        if (clothes.empty()) return;
        // The tap comes before each drag, so a shop already in sight needs none. After five drags
        // a sixth missed tap fails the test.
        for (int swipes = 0; !game.TapOn("p002", 1); ++swipes) {
            ASSERT_LT(swipes, 5) << "the dress shop is nowhere on the map";
            game.Drag({340, 800}, {740, 800}, 1);
        }
        ASSERT_TRUE(Reaches(game, "P002_Dress"));
        game.Step(12);
        if (game.IsOpen("ModelTransformPanel")) TAP(game, "frame/close");
        for (const std::string& item : clothes) {
            Choose(game, item);
            game.Step(3);
            EXPECT_TRUE(Owns(item)) << item << " with " << Coins() << " coins";
        }
        TAP(game, "next");
        ASSERT_TRUE(Reaches(game, "Main"));
    }
};
// Seed 0 makes the table of docs/levels.md.
INSTANTIATE_TEST_SUITE_P(, Campaign, testing::Combine(testing::Values(Chef::Good, Chef::Slow), Seeds(1)),
                         [](const auto& test) {
                             // Gives names such as Good_0, from the player and the seed's number.
                             return fmt::format("{}_{}", EnumName(std::get<Chef>(test.param)),
                                                std::get<int>(test.param));
                         });

TEST_P(Campaign, LeadsFromTheFirstLaunchToTheClosingStoryWithoutAVideoOrAReplay) {
    // Each day has a seed of its own, and no two campaigns share one.
    options.seed = 1 + std::get<int>(GetParam()) * kDays;
    // With five days, campaign 0 plays its days on seeds 1 to 5 and campaign 1 on 6 to 10. A
    // failure ends the campaign, since each day builds on the one before.
    for (size_t day = 0; day < kDays && !HasFailure(); ++day) {
        Launch([day](Driver& game) { PlayDay(game, day); });
        // The next launch must fall on a new day, or there would be no new daily gift.
        options.date = options.date.AddDays(1);
        ++options.seed;
    }
    // One more launch, without play, checks what the profile has kept rather than what was in
    // memory.
    Launch([](Driver& game) {
        ASSERT_TRUE(Reaches(game, "Main"));
        EXPECT_EQ(MainData::instance().GetPassedLevel(), MainData::kLastLevel);
        for (const std::string& item : kNewClothes) EXPECT_TRUE(Owns(item)) << item;
        EXPECT_GT(Prefs::GetFloat(PrefKeys::kDressEndBuffRatio), 0) << "the outfit earns tips";
        int pieces = 0, won = 0;
        for (const CardItemData* card : CardManager::Instance().GetCards()) {
            pieces += card->currentPieces;
            // Tool cards count as drawn but not as won, and another card counts as won only when
            // its pieces are complete.
            won += card->cardType != CARDTYPE::TOOL && card->IsFull();
        }
        fmt::print("{} cards drawn, {} things won by them, {} coins left\n", pieces, won, Coins());
        EXPECT_GE(won, 10);
    });
}

}  // namespace
}  // namespace lk
