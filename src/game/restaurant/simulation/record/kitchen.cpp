/*
 * Finds the cooking station for a food and passes the request on to it, and does the same for the
 * tea bubble. Init adds each station to one list, and every later lookup walks that list, so a
 * food that was not bound falls through to a null station and the call does nothing. The phase
 * itself lives in the station, which is why methods that change it can be const. The tea methods
 * use mComposeBubble without a check and need InitTeaBubble to have run.
 */
#include "game/restaurant/simulation/record/kitchen.h"

#include "game/restaurant/level/bubbles/compose_bubble.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bbq.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"
#include "game/restaurant/simulation/views/effects.h"

namespace lk {

Kitchen::FoodStatus Kitchen::HowMade(FoodTypeName food) {
    switch (food) {
        case FoodTypeName::Tea: return FoodStatus::ComposeFood;
        case FoodTypeName::Bun01:
        case FoodTypeName::Bun02:
        case FoodTypeName::BBQ: return FoodStatus::SteamingOrBakingFood;
        // Sugar, Pastry and also None end up here as ready to take.
        default: return FoodStatus::CookedFood;
    }
}

// Links the two enums by the spelling of their names: a spot makes a food when both have an
// enumerator of the same name. Renaming one side alone silently cuts the link.
std::optional<FoodTypeName> Kitchen::FoodMadeAt(ChefToPosName spot) { return ParseEnum<FoodTypeName>(EnumName(spot)); }

void Kitchen::Init(FoodTypeName food, Ref<Node> dialAnchor, Ref<Node> station) {
    Ref<SteamingOrBakingFoodBase> bound;
    if (food == FoodTypeName::BBQ) bound = mBBQ = station->Get<SteamingOrBakingFoodBBQ>();
    if (food == FoodTypeName::Bun01) bound = mBun01 = station->Get<SteamingOrBakingFoodBun>();
    if (food == FoodTypeName::Bun02) bound = mBun02 = station->Get<SteamingOrBakingFoodBun>();
    // Another food, or a node without the expected component, leaves `bound` null and is not
    // listed.
    if (!bound) return;
    bound->Init(dialAnchor);
    mSteamingOrBakingFoodList.push_back(bound);
}

void Kitchen::SetFoodNearToBurntCallback(Callback<FoodTypeName> callback) {
    // Reaches only the stations bound so far, so Init must have run for all of them first.
    for (const auto station : mSteamingOrBakingFoodList) station->FoodNearToBurnt.Add(callback);
}

Ref<SteamingOrBakingFoodBase> Kitchen::StationOf(FoodTypeName food) const {
    for (const auto station : mSteamingOrBakingFoodList) {
        // Compares the food held by the station itself, not the one that was passed to Init.
        if (station->mFoodTypeName == food) return station;
    }
    return {};
}

Ref<SteamingOrBakingFoodBase> Kitchen::FirstStation(SteamingOrBakingFoodStatus status) const {
    for (const auto station : mSteamingOrBakingFoodList) {
        if (station->MFoodStatus == status) return station;
    }
    return {};
}

SteamingOrBakingFoodStatus Kitchen::GetFoodStatus(FoodTypeName food) const {
    const auto station = StationOf(food);
    // A food without a station reads as NotFire, the same as a station that is not lit; callers
    // cannot tell the two apart.
    return station ? station->MFoodStatus : SteamingOrBakingFoodStatus::NotFire;
}

void Kitchen::SetFoodStatu(FoodTypeName food, SteamingOrBakingFoodStatus status) const {
    if (const auto station = StationOf(food)) station->MFoodStatus = status;
}

void Kitchen::Fire(FoodTypeName food) const {
    if (const auto station = StationOf(food)) station->Fire();
}

void Kitchen::ResetFood(FoodTypeName food) const {
    if (const auto station = StationOf(food)) station->ResetFood();
}

void Kitchen::StopTimer(FoodTypeName food) const {
    if (const auto station = StationOf(food)) station->StopTimer();
}

Ref<Node> Kitchen::GetNewFoodPos(FoodTypeName food) const {
    const auto station = StationOf(food);
    // Null when the food has no station, so the caller has to check.
    return station ? station->GetNewFoodPos() : nullptr;
}

void Kitchen::RefreshTimerBg(FoodTypeName food) const {
    if (const auto station = StationOf(food)) station->RefreshTimerBg();
}

void Kitchen::SteamingOrBakingFoodAllNoFail(FoodTypeName food) const {
    // The status test also covers a missing station, which reads as NotFire, so StationOf is not
    // null when NoFail is called.
    if (GetFoodStatus(food) != SteamingOrBakingFoodStatus::NotFire) StationOf(food)->NoFail();
}

void Kitchen::InitTeaBubble(Ref<Node> anchor) {
    // The anchor only marks the place; it is hidden, and the bubble created there stays hidden too
    // until ShowTeaBubble.
    anchor->SetActive(false);
    mComposeBubble = CreateInPlaceOf("UI/P001_Chef/UI/Combination.blueprint", anchor)->Get<ComposeBubble>();
    mComposeBubble->node->SetActive(false);
}

void Kitchen::ShowTeaBubble() const { mComposeBubble->ShowBubble(BubbleContentType::Food, 0, {}); }

void Kitchen::HideTeaBubble() const { mComposeBubble->HideBubble(0, {}); }
bool Kitchen::IsRightOrderPice(TeaPice piece) const { return mComposeBubble->IsRightOrderPice(piece); }
bool Kitchen::IsLastPice() const { return mComposeBubble->IsLastPice(); }
void Kitchen::AddFoodPice2List(TeaPice piece) const { mComposeBubble->AddFoodPice2List(piece); }
void Kitchen::ShowPice(Callback<Vec3> onComplete) const { mComposeBubble->ShowPice(std::move(onComplete)); }

}  // namespace lk
