// What the steps of the guest flow share: finding room for a group, and bringing it there.
#pragma once

#include <functional>

#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk::GuestManager {

inline ChefDataManager& Record() { return *ChefDataManager::Instance; }
inline PlayerManager& Actors() { return *PlayerManager::Instance; }
inline Ref<Player> Shopkeeper() { return Actors().GetPlayer(PlayerId::Manager); }

// The guest leads a party that the flow has not finished with. Companions only ever follow their leader.
inline bool IsActiveLeader(Ref<Player> guest) { return guest->IsShowGuestBubble && !guest->IsCompleteGuest; }

// Free places for every member of a group.
struct Placement {
    PosBase* area = nullptr;
    Places places;
    ToDestinationState reason = ToDestinationState::EnterGuestWait;
    // When set, a single guest walks here, although the seat that it holds is another.
    Ref<Node> center;

    // The guest gives up its old place for that of member number `index`, and walks there.
    void Send(Ref<Player> guest, size_t index) const;
    void Send(const Players& party) const;
};

// A table for those who eat in, and the counter for those who take out or want to pay.
std::optional<Placement> RoomFor(GuestStatus status, size_t count);
std::optional<Placement> RoomToWait(size_t count);
// The first, and failing that the second; it logs what is full.
std::optional<Placement> RoomOrWait(GuestStatus status, size_t count);

// Makes the group's members at the entrance, one after the other, and sends each to its place with the order that
// `orderFor` gives it.
Routine Admit(CGuest group, Placement placement, Ref<Node> entrance, std::function<Foods(Player&)> orderFor);

// Serves the take-out guest for whom the shopkeeper came to the counter.
void ServeTakeOut(Player& shopkeeper);
// The special guest has been tapped: it is told that its food cannot be made yet, and leaves in a huff.
void SendSpecialGuestAway(Ref<Player> guest);

}  // namespace lk::GuestManager
