// Groups of places where guests stand or sit. A group knows only who holds which place.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class Player;

using Places = std::vector<Ref<Node>>;
using Players = std::vector<Ref<Player>>;

class PosBase {
public:
    virtual ~PosBase() = default;

    void Init(Places positions);

    // The first `count` free places; none when there are fewer.
    virtual std::optional<Places> IsEmpty(int count) const;
    // A place of another group changes nothing.
    void AddPlayer2Pos(Ref<Node> position, Ref<Player> player);
    void RemovePlayerFromPos(Ref<Player> player);
    void ClearNewGuideData();

    // In the order of the places. GuestStatus::None stands for any status.
    Players GetPlayerList(GuestStatus status = GuestStatus::None) const;
    bool Holds(Ref<Player> player) const { return IndexOf(player).has_value(); }

    Places PlayerPos;
    // One for each place; empty where it is free.
    Players PlayerList;

protected:
    std::optional<size_t> IndexOf(Ref<Player> player) const;
};

// The slots at the counter, where guests pay and take-out guests are served.
class CCheckOut : public PosBase {
public:
    void Init(Places slots, Places bubbleAnchors, Places billTextAnchors);

    // Empty for someone who holds no slot.
    Ref<Node> GetBubblePos(Ref<Player> player) const { return AnchorOf(player, CheckOutBubblePos); }
    Ref<Node> GetBillTxtPos(Ref<Player> player) const { return AnchorOf(player, CheckOutBillTxtPos); }
    PlayerInRegion GetPlayerInRegionPos(Ref<Player> player) const;

private:
    Ref<Node> AnchorOf(Ref<Player> player, const Places& anchors) const;

    Places CheckOutBubblePos;
    Places CheckOutBillTxtPos;
};

class CWait : public PosBase {};
class CStory : public PosBase {};

}  // namespace lk
