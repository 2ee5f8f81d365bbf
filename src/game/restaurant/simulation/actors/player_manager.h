// The registry of a level's actors, at most one to an id. It also knows the scene's cameras.
#pragma once

#include "game/restaurant/simulation/record/party.h"
#include "game/restaurant/simulation/record/pos_base.h"

namespace lk {

class Camera;

class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> Instance;

    void Describe(Fields& f) override;
    void OnCreate() override { Instance = this; }

    // The actor stands at `pos` and is registered at once; its body and bubbles follow over the next frames.
    Routine CreateGuest(PlayerId id, Ref<Node> pos) { return Create(id, "Blueprints/Guest", pos); }
    Routine CreateManager(Ref<Node> pos) { return Create(PlayerId::Manager, "Blueprints/Manager", pos); }

    Ref<Player> GetPlayer(PlayerId id) const;
    bool IsHavePlayerId(PlayerId id) const;
    // In the order of their making, except that a new actor takes the place of the one removed last.
    Players GetAllPlayer() const;
    Players GetAllGuestPlayers() const;
    int GetAllGuestPlayersCount() const { return static_cast<int>(GetAllGuestPlayers().size()); }
    PlayerIds GetAllPlayerIds() const;
    // Those of the ids that are in the scene, in the order of the ids.
    Players GetPlayerList(const PlayerIds& ids) const;
    // The members of a guest's party that are in the scene, leader first.
    Players GetParty(Ref<Player> guest) const;

    // The tutorial's guests are forgotten at once, so that the next lesson's guest is the first of the list.
    void DiveAwayPlayer(Ref<Player> player, Ref<Node> exit);
    // Destroys one guest who has reached the exit.
    void RemoveEndLeaveGuest();

    Ref<Camera> MainCamera;
    Ref<Camera> UICamera;
    Ref<Node> GameUI;
    Ref<Node> PlayerParent;

private:
    Routine Create(PlayerId id, std::string blueprint, Ref<Node> pos);
    void Register(Ref<Player> player);
    void Forget(Ref<Player> player);

    Players mPlayerList;
    std::vector<size_t> mFreedPlaces;
};

}  // namespace lk
