/*
 * Chooses what each guest orders and counts the foods by kind. A random order starts from Menu,
 * which keeps the foods that are unlocked and whose station has been brought in, then leaves out
 * the previous order held in lastFoodList. A story order comes from the level's row instead.
 * Special food works apart from both: it picks an item still to be upgraded and saves the wanted
 * level in the preferences, where later visits compare it with the current one.
 */
#include "game/restaurant/simulation/record/order_book.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/values.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"

namespace lk {

namespace {

using enum FoodTypeName;

// No dearer upgrade is ever asked for.
constexpr int kSpecialPriceLimit = 999;

// The item goes into the key as it stands, so the save and the later reads must use the same
// string.
std::string SpecialFoodKey(std::string_view item) { return PrefKeys::kSpecialFoodPrefix + std::string(item); }

// Reaching a station's level on the map is not enough: the station is brought in when that level is first played.
// Until then the room does not show it, and a guest who ordered from it could never be served; a replay of an
// earlier level with the map already further on would bring in such guests.
bool HasStation(FoodTypeName food) {
    const auto isIntroduced = [](int level, std::string_view key) {
        return MainData::instance().GetMainLevel() >= level && PrefStoreEx::GetInt(key, 0) == 1;
    };
    if (food == Pastry) return isIntroduced(UpgradeData::kPastryLevel, PrefKeys::kPastryIntroduced);
    if (food == BBQ) return isIntroduced(UpgradeData::kGrillLevel, PrefKeys::kGrillIntroduced);
    return true;
}

Foods Menu() {
    // Bun02 is not listed: both buns share one upgrade item, and random orders ask for Bun01.
    Foods menu{Sugar, Bun01, Tea, Pastry, BBQ};
    std::erase_if(menu, [](FoodTypeName food) {
        return UpgradeData::instance().GetUpgrageLockLevel(UpgradeItemOf(food)) <= 0 || !HasStation(food);
    });
    return menu;
}

}  // namespace

std::string UpgradeItemOf(FoodTypeName food) {
    return std::string(food == Bun01 || food == Bun02 ? "Bun" : EnumName(food));
}

int SpecialFoodLevel(std::string_view item) { return PrefStoreEx::GetInt(SpecialFoodKey(item), -1); }

bool IsSpecialFoodReached(const std::string& item) {
    const int wanted = SpecialFoodLevel(item);
    // The first test keeps the -1 of an item never asked for from counting as reached.
    return wanted >= 0 && UpgradeData::instance().GetUpgrageLockLevel(item) >= wanted;
}

bool IsSpecialFoodMet(const std::string& item) {
    return IsSpecialFoodReached(item) || UpgradeData::instance().GetUpgrageLockLevel(item) >= kTopFoodLevel;
}

Foods OrderBook::GetRandomGuestFoodList(int guestIndex) {
    // Guests 4, 8 and 12 order two foods. Number 0 does as well, because 0 % 4 is 0.
    const size_t size = guestIndex % kTwoFoodIndex == 0 ? 2 : 1;
    Foods order = Menu();
    for (const FoodTypeName food : lastFoodList) std::erase(order, food);
    if (order.size() >= size) {
        GameUtil::SortRandom(order);
    } else {
        GameUtil::SortRandom(lastFoodList);
        // The earlier foods go behind the new ones, so the cut below drops them first. With Sugar
        // and Tea on the menu, Tea ordered last and two foods wanted, Sugar is left alone and Tea
        // is added again.
        order.insert(order.end(), lastFoodList.begin(), lastFoodList.end());
    }
    // A short menu can give fewer foods than wanted; resizing to `size` alone would pad the order
    // with default values.
    order.resize(std::min(size, order.size()));
    GameUtil::SortRandom(order);
    CalFoodFK(order);
    return lastFoodList = order;
}

Foods OrderBook::GetStoryGuestFoodList(const GuestConfig& row, int guestIndex) {
    // The random order counts itself, so this branch must not call CalFoodFK again.
    if (row.plot_food.empty()) return GetRandomGuestFoodList(guestIndex);
    Foods order;
    for (const std::string& name : Strings::Split(row.plot_food, "#")) {
        // Names that are no food are skipped and repeated ones are kept. The order is not stored
        // in lastFoodList, so it does not affect the next random one.
        if (const auto food = ParseEnum<FoodTypeName>(name)) order.push_back(*food);
    }
    CalFoodFK(order);
    return order;
}

FoodTypeName OrderBook::GetSpecailFood(const GuestConfig& row) {
    if (row.SpecialFood.empty() || IsSpecialFoodReached(row.SpecialFood)) return None;

    // Read before the loop, because the save inside it would turn the answer to false.
    const bool isFirstVisit = SpecialFoodLevel(row.SpecialFood) < 0;
    int bestPrice = kSpecialPriceLimit;
    Foods candidates;
    for (const std::string& item : Strings::Split(row.SpecialFood, "#")) {
        const int nextLevel = UpgradeData::instance().GetUpgrageLockLevel(item) + 1;
        const UpgradelItemsConfig* upgrade = UpgradelItemsConfigByte::Tem(fmt::format("{}_{}", item, nextLevel));
        // An item at level 5 has a next level of 6 and is left out, as is one without a table row
        // for its next level.
        if (nextLevel > kTopFoodLevel || !upgrade || upgrade->prc >= bestPrice) continue;
        bestPrice = upgrade->prc;
        // Saved on the first visit only, so the goal stays fixed. A single item at level 2 saves
        // 3; once it reaches 3, the check at the top returns None.
        if (isFirstVisit) PrefStoreEx::SetInt(SpecialFoodKey(row.SpecialFood), nextLevel);
        if (const auto food = item == "Bun" ? Bun01 : ParseEnum<FoodTypeName>(item)) candidates.push_back(*food);
    }
    GameUtil::SortRandom(candidates);
    return candidates.empty() ? None : candidates.front();
}

void OrderBook::CalFoodFK(const Foods& order) {
    for (const FoodTypeName food : order) {
        if (food == Pastry || food == Sugar) {
            ++NeedSugarAndPastryCount;
        } else if (food == Tea) {
            ++NeedTeaCount;
        } else {
            ++NeedBunAndBBQCount;
        }
    }
}

}  // namespace lk
