// What the guests of a level order, and how much of each kind has been ordered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/restaurant/simulation/kinds.h"

namespace lk {

struct GuestConfig;

using Foods = std::vector<FoodTypeName>;

inline constexpr int kTopFoodLevel = 5;

// The upgrade item whose level a food is made at: "Bun" for both buns, else the food's name.
std::string UpgradeItemOf(FoodTypeName food);
// The saved level of `item` at which its special guest stops coming; -1 before the first visit.
int SpecialFoodLevel(std::string_view item);
// The item has reached the level that its special guest first asked for.
bool IsSpecialFoodReached(const std::string& item);
// The special guest who wants a better `item` has no more reason to come: the asked level is reached, or the top one.
bool IsSpecialFoodMet(const std::string& item);

class OrderBook {
public:
    // Every guest with a multiple of this number orders two foods.
    static constexpr int kTwoFoodIndex = 4;

    // Avoids the foods of the previous order for as long as others are on the menu.
    Foods GetRandomGuestFoodList(int guestIndex);
    Foods GetStoryGuestFoodList(const GuestConfig& row, int guestIndex);
    // A food that the restaurant cannot make well enough yet, to tempt the player into an upgrade; or None.
    static FoodTypeName GetSpecailFood(const GuestConfig& row);
    // Counts an order.
    void CalFoodFK(const Foods& order);

    // The level's one special-food decision has been made.
    bool isEnterSpecialGuest = false;

    int NeedSugarAndPastryCount = 0;
    int NeedTeaCount = 0;
    int NeedBunAndBBQCount = 0;

private:
    Foods lastFoodList;
};

}  // namespace lk
