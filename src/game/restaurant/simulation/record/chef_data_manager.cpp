/*
 * Turns the level's configuration row into the starting queue, answers taps on the kitchen and
 * hall regions, and decides whether the story party can come in. The row is looked up by `level`
 * on each call, so `level` has to be set before the queue is filled or a story question is asked.
 * A tap passes through the listener to OnClickManagerRegion, which lights the spot and raises an
 * event for whoever moves the shopkeeper.
 */
#include "game/restaurant/simulation/record/chef_data_manager.h"

#include "engine/core/log.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/input/custom_event_trigger_listener.h"
#include "game/frame/sound/common_sound.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

const GuestConfig* ChefDataManager::Row() const { return GuestConfigByte::Tem(level); }

bool ChefDataManager::IsHaveGuestInScene(PlayerId id) { return PlayerManager::Instance->IsHavePlayerId(id); }

void ChefDataManager::InitRandomGuestArray() {
    if (!Row()) return Log::Error("[InitRandomGuestArray]未获取到关卡：{} 信息", level);
    GuestQueue::InitRandomGuestArray(*Row());
}

void ChefDataManager::InitManagerRegion(std::vector<CManagerWalkRegion> regions) {
    _mManagerWalkRegionList = std::move(regions);
    for (const CManagerWalkRegion& region : _mManagerWalkRegionList) {
        // The lambda keeps its own copy of the region, because the loop's reference is gone by the
        // time a tap arrives.
        CustomEventTriggerListener::Get(region.clickPos)->OnClick.Add(this, [this, region] {
            OnClickManagerRegion(region);
        });
    }
}

void ChefDataManager::OnClickManagerRegion(const CManagerWalkRegion& region) {
    if (GuestManager::IsPauseGame() || GuestManager::IsNewGuide()) return;

    // A spot that makes no food becomes None. With no station to match, its status is NotFire, so
    // the tap still sounds; only burnt food keeps it silent.
    const FoodTypeName food = FoodMadeAt(region.key).value_or(FoodTypeName::None);
    if (GetFoodStatus(food) != SteamingOrBakingFoodStatus::BurntFood) Common::PlaySoundEffectOneShot("Common:010");
    // Tea is lit by its piece, since the spot alone would not tell one tea region from another.
    const HighlightKey key = region.key == ChefToPosName::Tea ? HighlightKey(region.Teapice) : HighlightKey(region.key);
    WhiteLightManager::Instance()->ShowWhiteLight(key, WhiteLightManager::kTapSeconds);
    OnClickManagerRegionDelegate.Raise(region.clickPos);
}

bool ChefDataManager::IsStoryLevel() const { return Row() && Row()->IsStoryLevel(); }

bool ChefDataManager::CanStoryPartyEnter() const {
    // Has to come first: front() on an empty queue is undefined.
    if (QueuedGuests().empty()) return false;
    const PlayerIds& party = QueuedGuests().front().GuestIdList;
    return IsStoryGuest(party.front(), static_cast<int>(party.size())).has_value();
}

std::optional<Places> ChefDataManager::IsStoryGuest(PlayerId id, int count) const {
    if (GuestManager::s_IsShowStory) return std::nullopt;
    if (!Row()) {
        Log::Error("[IsStoryGuest]未获取到关卡：{} 信息", level);
        return std::nullopt;
    }
    if (!IsStoryLevel()) return std::nullopt;
    const std::optional<PlayerId> storyVip = FirstPlayerId(Row()->vip_id);
    // Leaders are compared, so either member of a pair matches. With VIP03 in the row, a queued
    // VIP02 passes, as both lead back to VIP02.
    if (!storyVip || LeaderOf(*storyVip) != LeaderOf(id)) return std::nullopt;
    return IsStoryEmpty(count);
}

Players ChefDataManager::GetStoryPlayerList() const { return story.GetPlayerList(); }

void ChefDataManager::onStoryCompleteCallback() {
    GuestManager::CheckStoryRegion();
    const Ref<ChefUI> hud = ChefUI::Instance;
    hud->Show({hud, [hud] { hud->SetPropsVisible(true); }});
    // Cleared last, so IsStory is still true while the story region is checked and the HUD is told
    // to show.
    IsStory = false;
}

LK_COMPONENT(ChefDataManager);

}  // namespace lk
