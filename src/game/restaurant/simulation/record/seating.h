// Every place of the restaurant, and who holds it. Who may sit where, and when, is the guest flow's business.
#pragma once

#include <deque>
#include <utility>

#include "game/restaurant/simulation/record/c_table.h"

namespace lk {

// Where the shopkeeper stands to work at a spot.
struct CChef {
    ChefToPosName key = ChefToPosName::none;
    Ref<Node> pos;

    void Describe(Fields& f);
};

// Something that sends the shopkeeper to a spot when it is tapped.
struct CManagerWalkRegion {
    ChefToPosName key = ChefToPosName::none;
    Ref<Node> clickPos;
    TeaPice Teapice = TeaPice::None;

    void Describe(Fields& f);
};

class Seating {
public:
    struct FreeTable {
        CTable* table;
        Places seats;
    };

    // Set-up

    void AddPos2TableList(int tableKey, Places seats, Ref<Node> bubbleAnchor, Places foodSlots, Ref<Node> center);
    void AddPos2CheckOutList(Places slots, Places bubbleAnchors, Places billTextAnchors);
    void AddPos2WaitList(Places places) { wait.Init(std::move(places)); }
    void InitStoryRegionList(Places places) { story.Init(std::move(places)); }
    void AddPos2ChefList(const std::vector<CChef>& spots);

    // Tables. A region that is no table does nothing.

    std::optional<FreeTable> IsTableEmpty(int count);
    static void AddPlayer2TablePos(CTable& table, Ref<Node> seat, Ref<Player> player) {
        table.AddPlayer2Pos(seat, player);
    }
    void RemovePlayerFromTablePos(Ref<Player> player);
    void ClearNewGuideTable();
    PlayerInRegion GetTablePlayerInRegionPos(Ref<Player> player) const;
    bool IsInTablePos(Ref<Player> player) const { return TableOf(player) != nullptr; }
    Ref<Node> GetTableBubblePos(Ref<Player> player) const;
    // Those who wait for food at one table; with a negative index, everyone at any table.
    Players GetTablePlayer(int tableIndex = -1) const;
    void AddFood2Table(PlayerInRegion region, FoodTypeName food, bool isAddCenter);
    void AddDirty2Table(PlayerInRegion region);
    void ClearTableDirty(PlayerInRegion region);
    bool IsTableDirty(PlayerInRegion region);
    void ShowDirtyWarn(PlayerInRegion region);
    void HideDirtyWarn(PlayerInRegion region);

    // The counter

    std::optional<Places> IsCheckOutEmpty(int count) const { return checkOut.IsEmpty(count); }
    void AddPlayer2CheckOutPos(Ref<Node> slot, Ref<Player> player) { checkOut.AddPlayer2Pos(slot, player); }
    void RemovePlayerFromCheckOutPos(Ref<Player> player) { checkOut.RemovePlayerFromPos(player); }
    void ClearNewGuideCheckOut() { checkOut.ClearNewGuideData(); }
    bool IsInCheckOutPos(Ref<Player> player) const { return checkOut.Holds(player); }
    PlayerInRegion GetCheckOutPlayerInRegionPos(Ref<Player> player) const {
        return checkOut.GetPlayerInRegionPos(player);
    }
    Ref<Node> GetCheckOutBubblePos(Ref<Player> player) const { return checkOut.GetBubblePos(player); }
    Ref<Node> GetCheckOutBillTxtPos(Ref<Player> player) const { return checkOut.GetBillTxtPos(player); }
    Players GetCheckOutTakeOutFoodPlayer() const { return checkOut.GetPlayerList(GuestStatus::TakeOutFood); }
    Players GetCheckOutPlayer() const { return checkOut.GetPlayerList(GuestStatus::CheckOut); }

    // The waiting area
    std::optional<Places> IsWaitEmpty(int count) const { return wait.IsEmpty(count); }
    void AddPlayer2WaitPos(Ref<Node> place, Ref<Player> player) { wait.AddPlayer2Pos(place, player); }
    void RemovePlayerFromWaitPos(Ref<Player> player) { wait.RemovePlayerFromPos(player); }
    bool IsInWaitPos(Ref<Player> player) const { return wait.Holds(player); }
    Players GetWaitPlayerList(GuestStatus status) const { return wait.GetPlayerList(status); }

    // The story spots
    std::optional<Places> IsStoryEmpty(int count) const { return story.IsEmpty(count); }
    void AddPlayer2StoryPos(Ref<Node> spot, Ref<Player> player) { story.AddPlayer2Pos(spot, player); }
    void RemovePlayerFromStoryPos(Ref<Player> player) { story.RemovePlayerFromPos(player); }

    // Frees a guest's place at the tables, the counter and the waiting area. Story spots serve once and stay taken.
    void RemovePlayerFromPos(Ref<Player> player);
    // Frees every seat and counter slot.
    void CleartNewGuideData();

    // The shopkeeper's spots and what is tapped to send her there. Unknown keys answer nothing.

    Ref<Node> GetChefPos(ChefToPosName key) const;
    Ref<Node> GetWalkPos(ChefToPosName key) const { return GetChefPos(key); }
    ChefToPosName GetChefPosName(Ref<Node> pos) const;
    Ref<Node> GetClickPos(ChefToPosName key) const;
    Ref<Node> GetClickPosByPice(TeaPice piece) const;
    CManagerWalkRegion GetChefPosNameByManagerWalkRegionList(Ref<Node> clickPos) const;

    std::deque<CTable> TableInfoList;
    CCheckOut checkOut;
    CWait wait;
    CStory story;

protected:
    std::vector<CManagerWalkRegion> _mManagerWalkRegionList;

private:
    CTable* TableIn(PlayerInRegion region);
    const CTable* TableOf(Ref<Player> player) const;

    std::vector<CChef> _chefPosList;
};

}  // namespace lk
