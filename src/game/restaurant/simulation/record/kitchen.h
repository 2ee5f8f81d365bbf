// Where food is made: the grill, the two steamers and the tea bubble. A food without a station does nothing here.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class ComposeBubble;
class SteamingOrBakingFoodBase;
class SteamingOrBakingFoodBBQ;
class SteamingOrBakingFoodBun;

class Kitchen {
public:
    enum class FoodStatus {
        CookedFood = 1,  // Ready to take.
        ComposeFood,     // Put together in the tea bubble.
        SteamingOrBakingFood,
    };
    static FoodStatus HowMade(FoodTypeName food);
    // None for the counter and the tables.
    static std::optional<FoodTypeName> FoodMadeAt(ChefToPosName spot);
    // Always true.
    static bool GetFoodStatus(FoodTypeName food, FoodStatus& status) {
        status = HowMade(food);
        return true;
    }
    // False, with CookedFood, for a spot where no food is made.
    static bool GetFoodStatus(ChefToPosName spot, FoodStatus& status) {
        const std::optional<FoodTypeName> food = FoodMadeAt(spot);
        status = food ? HowMade(*food) : FoodStatus::CookedFood;
        return food.has_value();
    }

    // Binds the station on `station`, and puts its dial in the place of `dialAnchor`.
    void Init(FoodTypeName food, Ref<Node> dialAnchor, Ref<Node> station);
    void SetFoodNearToBurntCallback(Callback<FoodTypeName> callback);

    Ref<SteamingOrBakingFoodBase> StationOf(FoodTypeName food) const;
    // The first in that phase, in the order of binding.
    Ref<SteamingOrBakingFoodBase> FirstStation(SteamingOrBakingFoodStatus status) const;
    SteamingOrBakingFoodStatus GetFoodStatus(FoodTypeName food) const;
    // Changes the phase alone: no dial, picture or sound follows.
    void SetFoodStatu(FoodTypeName food, SteamingOrBakingFoodStatus status) const;
    void Fire(FoodTypeName food) const;
    void ResetFood(FoodTypeName food) const;
    void StopTimer(FoodTypeName food) const;
    void RefreshTimerBg(FoodTypeName food) const;
    Ref<Node> GetNewFoodPos(FoodTypeName food) const;
    // Puts a lit station's batch back to ready.
    void SteamingOrBakingFoodAllNoFail(FoodTypeName food) const;

    void InitTeaBubble(Ref<Node> anchor);
    void ShowTeaBubble() const;
    void HideTeaBubble() const;
    bool IsRightOrderPice(TeaPice piece) const;
    bool IsLastPice() const;
    void AddFoodPice2List(TeaPice piece) const;
    // Shows the pieces so far. Once the tea is whole, `onComplete` hears where it is.
    void ShowPice(Callback<Vec3> onComplete) const;

    Ref<ComposeBubble> mComposeBubble;
    // The grill and the two steamers, once bound.
    Ref<SteamingOrBakingFoodBBQ> mBBQ;
    Ref<SteamingOrBakingFoodBun> mBun01;
    Ref<SteamingOrBakingFoodBun> mBun02;

private:
    std::vector<Ref<SteamingOrBakingFoodBase>> mSteamingOrBakingFoodList;
};

}  // namespace lk
