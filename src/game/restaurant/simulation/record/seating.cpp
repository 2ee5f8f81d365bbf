/*
 * Gathers the tables, the counter, the waiting area and the story spots behind one interface, and
 * passes each request to the group concerned. Table requests first find their table, either by its
 * region or by the guest who sits there, and fall through quietly when there is none. The set-up
 * calls fill the lists in order, and that order decides which table or spot is found first. The
 * shopkeeper's spots and tap targets are plain lists, searched by whichever field the caller
 * knows.
 */
#include "game/restaurant/simulation/record/seating.h"

#include "engine/scene/fields.h"
#include "game/restaurant/simulation/actors/player.h"

namespace lk {

namespace {

// The first entry whose `member` has that value, or a blank one.
template <class Entry, class Value>
Entry EntryWith(const std::vector<Entry>& entries, Value Entry::* member, Value value) {
    // Only the first match counts, so a later entry with the same value is never reached. The
    // blank entry carries the defaults of its type: key `none` and empty nodes.
    const auto found = std::ranges::find(entries, value, member);
    return found == entries.end() ? Entry{} : *found;
}

}  // namespace

void CChef::Describe(Fields& f) {
    f("key", key);
    f("pos", pos);
}

void CManagerWalkRegion::Describe(Fields& f) {
    f("key", key);
    f("clickPos", clickPos);
    f("Teapice", Teapice);
}

void Seating::AddPos2TableList(int tableKey, Places seats, Ref<Node> bubbleAnchor, Places foodSlots, Ref<Node> center) {
    // The tables live in a deque, where adding at the end leaves existing elements in place.
    // Pointers handed out by IsTableEmpty therefore outlive the adding of further tables.
    TableInfoList.emplace_back(tableKey, std::move(seats), bubbleAnchor, std::move(foodSlots), center);
}

void Seating::AddPos2CheckOutList(Places slots, Places bubbleAnchors, Places billTextAnchors) {
    checkOut.Init(std::move(slots), std::move(bubbleAnchors), std::move(billTextAnchors));
}

void Seating::AddPos2ChefList(const std::vector<CChef>& spots) {
    // Appends, so a second call adds to the earlier spots and does not replace them.
    _chefPosList.insert(_chefPosList.end(), spots.begin(), spots.end());
}

CTable* Seating::TableIn(PlayerInRegion region) {
    const auto table = std::ranges::find(TableInfoList, region, &CTable::Region);
    return table == TableInfoList.end() ? nullptr : &*table;
}

const CTable* Seating::TableOf(Ref<Player> player) const {
    const auto table = std::ranges::find_if(TableInfoList, [&](const CTable& each) { return each.Holds(player); });
    return table == TableInfoList.end() ? nullptr : &*table;
}

std::optional<Seating::FreeTable> Seating::IsTableEmpty(int count) {
    for (CTable& table : TableInfoList) {
        // A party is never split: the first table that can seat all of them wins, even if a later
        // one would fit more closely. The seats are still unbooked when they are returned.
        if (std::optional<Places> seats = table.IsEmpty(count)) return FreeTable{&table, std::move(*seats)};
    }
    return std::nullopt;
}

PlayerInRegion Seating::GetTablePlayerInRegionPos(Ref<Player> player) const {
    const CTable* table = TableOf(player);
    return table ? table->GetPlayerInRegionPos(player) : PlayerInRegion::None;
}

Ref<Node> Seating::GetTableBubblePos(Ref<Player> player) const {
    const CTable* table = TableOf(player);
    return table ? table->GetBubblePos(player) : nullptr;
}

Players Seating::GetTablePlayer(int tableIndex) const {
    // The index counts tables in the order they were added and is not a table key or a region. One
    // past the end makes `at` throw. This branch filters by HallFood, while the negative one takes
    // guests of any status.
    if (tableIndex >= 0) return TableInfoList.at(tableIndex).GetPlayerList(GuestStatus::HallFood);
    Players seated;
    for (const CTable& table : TableInfoList) std::ranges::copy(table.GetPlayerList(), std::back_inserter(seated));
    return seated;
}

void Seating::AddFood2Table(PlayerInRegion region, FoodTypeName food, bool isAddCenter) {
    if (CTable* table = TableIn(region)) table->AddFood2Table(food, isAddCenter);
}

void Seating::AddDirty2Table(PlayerInRegion region) {
    if (CTable* table = TableIn(region)) table->AddDirty2Table();
}

void Seating::ClearTableDirty(PlayerInRegion region) {
    if (CTable* table = TableIn(region)) table->ClearTableDirty();
}

bool Seating::IsTableDirty(PlayerInRegion region) {
    const CTable* table = TableIn(region);
    return table && table->IsTableDirty();
}

void Seating::ShowDirtyWarn(PlayerInRegion region) {
    if (const CTable* table = TableIn(region)) table->ShowDirtyWarn();
}

void Seating::HideDirtyWarn(PlayerInRegion region) {
    if (const CTable* table = TableIn(region)) table->HideDirtyWarn();
}

void Seating::RemovePlayerFromTablePos(Ref<Player> player) {
    // Every table is swept, so the caller need not know where the guest sits; a table without the
    // guest is left as it was.
    for (CTable& table : TableInfoList) table.RemovePlayerFromPos(player);
}

void Seating::ClearNewGuideTable() { std::ranges::for_each(TableInfoList, &CTable::ClearNewGuideData); }

void Seating::RemovePlayerFromPos(Ref<Player> player) {
    RemovePlayerFromTablePos(player);
    RemovePlayerFromCheckOutPos(player);
    RemovePlayerFromWaitPos(player);
}

void Seating::CleartNewGuideData() {
    // Guests in the waiting area and at the story spots keep their places.
    ClearNewGuideTable();
    ClearNewGuideCheckOut();
}

Ref<Node> Seating::GetChefPos(ChefToPosName key) const { return EntryWith(_chefPosList, &CChef::key, key).pos; }

ChefToPosName Seating::GetChefPosName(Ref<Node> pos) const { return EntryWith(_chefPosList, &CChef::pos, pos).key; }

Ref<Node> Seating::GetClickPos(ChefToPosName key) const {
    return EntryWith(_mManagerWalkRegionList, &CManagerWalkRegion::key, key).clickPos;
}

Ref<Node> Seating::GetClickPosByPice(TeaPice piece) const {
    return EntryWith(_mManagerWalkRegionList, &CManagerWalkRegion::Teapice, piece).clickPos;
}

CManagerWalkRegion Seating::GetChefPosNameByManagerWalkRegionList(Ref<Node> clickPos) const {
    // Returns a copy of the whole entry, so changing it does not alter the list.
    return EntryWith(_mManagerWalkRegionList, &CManagerWalkRegion::clickPos, clickPos);
}

}  // namespace lk
