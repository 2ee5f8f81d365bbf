// A dining table: its seats, and the slots in which served food and then dirty dishes lie.
#pragma once

#include "game/restaurant/simulation/record/pos_base.h"

namespace lk {

class CTable : public PosBase {
public:
    static constexpr size_t kCenterSlot = 2;

    // Slot k lies in front of seat k. `center` may be empty.
    CTable(int tableKey, Places seats, Ref<Node> bubbleAnchor, Places foodSlots, Ref<Node> center);

    // A table is offered only as a whole: to one group at a time, and only once it is clean.
    std::optional<Places> IsEmpty(int count) const override;

    PlayerInRegion Region() const { return TableKey == 0 ? PlayerInRegion::Table01 : PlayerInRegion::Table02; }
    // None, or no region, unless the guest sits here.
    Ref<Node> GetBubblePos(Ref<Player> player) const;
    PlayerInRegion GetPlayerInRegionPos(Ref<Player> player) const;

    void AddFood2Table(FoodTypeName food, bool isAddCenter);
    // Turns every food into dirty dishes.
    void AddDirty2Table();
    void ClearTableDirty();
    bool IsTableDirty() const;
    void ShowDirtyWarn() const;
    void HideDirtyWarn() const;

    int TableKey;
    // By slot: it holds dirty dishes.
    std::vector<bool> is_dirty;
    // Where the bubble of an order of two foods shows.
    Ref<Node> BubblePos;
    // Where a single guest sits at a table for two.
    Ref<Node> CenterPos;
    // The slots' markers, which are hidden.
    const Places FoodPosList;
    // By slot: a food, dirty dishes, or empty.
    std::vector<Ref<Node>> Food;

private:
    std::optional<size_t> NextSlot() const;
    // Puts the object in the slot, in place of what lay there.
    void Put(size_t slot, Ref<Node> object, Vec3 scale);
};

}  // namespace lk
