// What the helper cards do. Each chooses its target when it is played, and acts when its icon has flown there.

#include "game/frame/input/clicks.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_base.h"

namespace lk {

namespace {

// Each card passes its own click key with this time, so the cards are debounced separately.
constexpr float kCardDebounceSeconds = 0.5f;
// A card is not wasted on a guest who has more of its patience left than this.
constexpr float kStillPatient = 0.95f;

std::optional<CardEffect> AimAt(Ref<SteamingOrBakingFoodBase> station, void (SteamingOrBakingFoodBase::*effect)()) {
    if (!station) return std::nullopt;
    return CardEffect{station->GetNewFoodPos()->Position(), {station, effect}};
}

// Only a guest with a visible bubble who is not yet served counts. With a maximum of 100, a guest
// at 90 qualifies and one at 96 does not.
bool IsLosingPatience(const Player& guest) {
    return guest.IsShowGuestBubble && !guest.IsHideBubble() && !guest.IsCompleteGuest &&
           guest.GetBleed() <= kStillPatient * guest.GetMaxBleed();
}

}  // namespace

std::optional<CardEffect> ChefDataManager::SteamingOrBakingFoodNoFail() const {
    if (!GameUtil::CanClick("NoFail_ClickTime", kCardDebounceSeconds)) return std::nullopt;
    // With several burnt batches, the station bound first is chosen; with none, AimAt gets a null
    // station and the card is kept.
    return AimAt(FirstStation(SteamingOrBakingFoodStatus::BurntFood), &SteamingOrBakingFoodBase::NoFail);
}

std::optional<CardEffect> ChefDataManager::SteamingOrBakingFoodFastFinish() const {
    if (!GameUtil::CanClick("FastFinish_ClickTime", kCardDebounceSeconds)) return std::nullopt;
    return AimAt(FirstStation(SteamingOrBakingFoodStatus::NotGoodFood), &SteamingOrBakingFoodBase::FastFinish);
}

std::optional<CardEffect> ChefDataManager::ResetPatience() const {
    if (!GameUtil::CanClick("ResetPatience_ClickTime", kCardDebounceSeconds) || IsCheckBleed) return std::nullopt;
    // Raised while the guests are read and lowered before the empty check, so that neither return
    // leaves it set. It is mutable because this method is const.
    IsCheckBleed = true;
    Players guests = PlayerManager::Instance->GetAllGuestPlayers();
    std::erase_if(guests, [](Ref<Player> guest) { return !IsLosingPatience(*guest); });
    IsCheckBleed = false;
    if (guests.empty()) return std::nullopt;

    // The list must not be empty here, as min needs an element. It compares the patience left, not
    // its share of the maximum: 30 of 100 is chosen before 40 of 200.
    const Ref<Player> guest = std::ranges::min(guests, {}, &Player::GetBleed);
    return CardEffect{guest->GetBubbleCenter()->Position(), {guest, &Player::ResetBleed}};
}

bool ChefDataManager::MustVIP() {
    // Only records the card. The queue is not changed here; nMustVipCount holds the cards until
    // they are carried out, and an empty queue refuses them because there is nobody to replace.
    if (!GameUtil::CanClick("MustVIP_ClickTime", kCardDebounceSeconds) || IsMustVip || GetNeedEnterGuestCount() == 0)
        return false;
    ++nMustVipCount;
    return true;
}

}  // namespace lk
