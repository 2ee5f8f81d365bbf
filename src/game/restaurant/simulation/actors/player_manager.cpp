/*
 * Creates a level's actors, finds them by id and takes them out again. Create places an actor,
 * registers it and then loads its body and bubbles over several frames. Removal has two stages:
 * DiveAwayPlayer starts the walk to the exit, and RemoveEndLeaveGuest destroys an actor whose walk
 * reason has become EndLeave. The list keeps empty places for reuse, which GetAllPlayer filters
 * out.
 */
#include "game/restaurant/simulation/actors/player_manager.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "game/frame/util/scene_objects.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/flow/guest_manager.h"

namespace lk {

void PlayerManager::Describe(Fields& f) {
    f("MainCamera", MainCamera);
    f("UICamera", UICamera);
    f("GameUI", GameUI);
    f("PlayerParent", PlayerParent);
}

Routine PlayerManager::Create(PlayerId id, std::string blueprint, Ref<Node> pos) {
    if (IsHavePlayerId(id)) {
        Log::Error("[PlayerManager] PlayerId：{}已经存在。", EnumName(id));
        co_return;
    }
    const Ref<Node> made = GameUtil::InstantiateDump(blueprint, PlayerParent);
    const Ref<Player> player = made ? made->Get<Player>() : nullptr;
    if (!player) co_return;
    // Set before the load, which chooses the body by this id.
    player->_PlayerId(id);
    player->node->name = EnumName(id);
    player->node->SetPosition(pos->Position());
    player->node->SetRotation(pos->Rotation());
    // Registered before its body is loaded, so a second Create of the same id is refused in the
    // meantime.
    Register(player);

    co_await (player->IsManager() ? player->LoadManager() : player->LoadGuest());
    co_await player->LoadBubble();
}

void PlayerManager::Register(Ref<Player> player) {
    if (mFreedPlaces.empty()) return mPlayerList.push_back(player);
    // The place freed last is filled first: after 1 and then 2 are freed, the next actor takes 2.
    mPlayerList[mFreedPlaces.back()] = player;
    mFreedPlaces.pop_back();
}

// The place is emptied, not erased, as the indices in mFreedPlaces must stay right.
void PlayerManager::Forget(Ref<Player> player) {
    const auto place = std::ranges::find(mPlayerList, player);
    if (place == mPlayerList.end()) return;
    *place = nullptr;
    mFreedPlaces.push_back(place - mPlayerList.begin());
}

Ref<Player> PlayerManager::GetPlayer(PlayerId id) const {
    for (const Ref<Player> player : mPlayerList) {
        if (player && player->_PlayerId() == id) return player;
    }
    return {};
}

bool PlayerManager::IsHavePlayerId(PlayerId id) const { return static_cast<bool>(GetPlayer(id)); }

Players PlayerManager::GetAllPlayer() const {
    Players players = mPlayerList;
    std::erase(players, Ref<Player>());
    return players;
}

Players PlayerManager::GetAllGuestPlayers() const {
    Players guests = GetAllPlayer();
    // Without a shopkeeper GetPlayer is empty and nothing matches, as the empty places are already
    // gone.
    std::erase(guests, GetPlayer(PlayerId::Manager));
    return guests;
}

PlayerIds PlayerManager::GetAllPlayerIds() const {
    PlayerIds ids;
    for (const Ref<Player> player : GetAllPlayer()) ids.push_back(player->_PlayerId());
    return ids;
}

Players PlayerManager::GetPlayerList(const PlayerIds& ids) const {
    Players players;
    for (const PlayerId id : ids) {
        if (const Ref<Player> player = GetPlayer(id)) players.push_back(player);
    }
    return players;
}

Players PlayerManager::GetParty(Ref<Player> guest) const { return GetPlayerList(GetPaPaPaVIPList(guest->_PlayerId())); }

void PlayerManager::DiveAwayPlayer(Ref<Player> player, Ref<Node> exit) {
    if (!player) return;
    // In the tutorial the id is free at once, while the guest still walks out.
    if (GuestManager::IsNewGuide()) Forget(player);
    player->HideBubble();
    player->RemoveWhiteLight();
    player->WalkTo(exit, ToDestinationState::StartLeave);
}

void PlayerManager::RemoveEndLeaveGuest() {
    for (const Ref<Player> player : GetAllPlayer()) {
        if (player->mToDestinationState != ToDestinationState::EndLeave) continue;
        Forget(player);
        player->node->DestroyNow();
        // One guest per call; others that have reached EndLeave wait for the next.
        return;
    }
}

LK_COMPONENT(PlayerManager);

}  // namespace lk
