/*
 * Two parallel lists joined by index carry the whole record: the guest at index i holds the place
 * at index i, and an empty reference marks a free one. Init has to come first, because it gives
 * the guest list its length. Asking for free places reserves nothing, so the caller must book each
 * one by its node before it asks again.
 */
#include "game/restaurant/simulation/record/pos_base.h"

#include "game/restaurant/simulation/actors/player.h"

namespace lk {

void PosBase::Init(Places positions) {
    // The places go in first, because clearing sizes the guest list by them.
    PlayerPos = std::move(positions);
    ClearNewGuideData();
}

std::optional<Places> PosBase::IsEmpty(int count) const {
    Places free;
    // The search stops at `count`: with A taken and B, C and D free, a count of 2 gives B and C. A
    // count of 0 gives an empty list, not nullopt.
    for (size_t i = 0; i < PlayerPos.size() && std::ssize(free) < count; ++i) {
        if (!PlayerList[i]) free.push_back(PlayerPos[i]);
    }
    if (std::ssize(free) < count) return std::nullopt;
    return free;
}

void PosBase::AddPlayer2Pos(Ref<Node> position, Ref<Player> player) {
    const auto place = std::ranges::find(PlayerPos, position);
    if (place != PlayerPos.end()) PlayerList[place - PlayerPos.begin()] = player;
}

void PosBase::RemovePlayerFromPos(Ref<Player> player) { std::ranges::replace(PlayerList, player, Ref<Player>()); }

void PosBase::ClearNewGuideData() { PlayerList.assign(PlayerPos.size(), nullptr); }

Players PosBase::GetPlayerList(GuestStatus status) const {
    Players found;
    for (const Ref<Player> player : PlayerList) {
        if (player && (status == GuestStatus::None || player->mGuestStatus == status)) found.push_back(player);
    }
    return found;
}

std::optional<size_t> PosBase::IndexOf(Ref<Player> player) const {
    const auto place = std::ranges::find(PlayerList, player);
    // Without the test for an empty player, the search would match the first free place.
    if (!player || place == PlayerList.end()) return std::nullopt;
    return place - PlayerList.begin();
}

void CCheckOut::Init(Places slots, Places bubbleAnchors, Places billTextAnchors) {
    PosBase::Init(std::move(slots));
    CheckOutBubblePos = std::move(bubbleAnchors);
    CheckOutBillTxtPos = std::move(billTextAnchors);
}

PlayerInRegion CCheckOut::GetPlayerInRegionPos(Ref<Player> player) const {
    return Holds(player) ? PlayerInRegion::CheckOut : PlayerInRegion::None;
}

Ref<Node> CCheckOut::AnchorOf(Ref<Player> player, const Places& anchors) const {
    const std::optional<size_t> slot = IndexOf(player);
    // Anchors run parallel to the slots; a list shorter than the slot's index makes `at` throw.
    return slot ? anchors.at(*slot) : nullptr;
}

}  // namespace lk
