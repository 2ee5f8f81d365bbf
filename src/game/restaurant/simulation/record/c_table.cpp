/*
 * Tracks what lies on a dining table and decides when it can be offered again. Food and is_dirty
 * run parallel to the slot markers: the first holds the object in a slot, the second tells dishes
 * from food. Served food fills the slots, AddDirty2Table swaps it for waste, and a new group gets
 * the table only after ClearTableDirty and once nobody sits there.
 */
#include "game/restaurant/simulation/record/c_table.h"

#include "game/frame/util/scene_objects.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/views/waste.h"

namespace lk {

namespace {

// Of the centre marker's scale. Tea is drawn smaller than the other foods.
constexpr float kTeaScale = 1.25f;
constexpr float kFoodScale = 0.875f;
constexpr float kWasteScale = 0.3f;

}  // namespace

// Members are initialised in the order of their declaration: is_dirty takes its size from
// foodSlots before that is moved into FoodPosList, and Food takes its own from FoodPosList
// afterwards. Reordering the fields in the class would break this.
CTable::CTable(int tableKey, Places seats, Ref<Node> bubbleAnchor, Places foodSlots, Ref<Node> center)
    : TableKey(tableKey),
      is_dirty(foodSlots.size(), false),
      BubblePos(bubbleAnchor),
      CenterPos(center),
      FoodPosList(std::move(foodSlots)),
      Food(FoodPosList.size()) {
    Init(std::move(seats));
    for (const Ref<Node> marker : FoodPosList) marker->SetActive(false);
}

void CTable::Put(size_t slot, Ref<Node> object, Vec3 scale) {
    if (Food[slot]) Food[slot]->DestroyNow();
    Food[slot] = object;
    object->SetLocalScale(scale);
    object->SetLocalPosition(FoodPosList[slot]->LocalPosition());
    object->SetRotation(ChefDataManager::FacingCamera());
}

Ref<Node> CTable::GetBubblePos(Ref<Player> player) const {
    return std::ranges::count(GetPlayerList(), player) > 0 ? BubblePos : nullptr;
}

PlayerInRegion CTable::GetPlayerInRegionPos(Ref<Player> player) const {
    return std::ranges::count(GetPlayerList(), player) > 0 ? Region() : PlayerInRegion::None;
}

std::optional<Places> CTable::IsEmpty(int count) const {
    if (!GetPlayerList().empty() || IsTableDirty()) return std::nullopt;
    return PosBase::IsEmpty(count);
}

// The first food lands in front of a single guest, or of a leader's companion; later ones go wherever there is room.
std::optional<size_t> CTable::NextSlot() const {
    const Players seated = GetPlayerList();
    const bool isFirstFood = std::ranges::none_of(Food, [](Ref<Node> content) { return bool(content); });
    for (size_t k = 0; k < Food.size(); ++k) {
        if (Food[k]) continue;
        const Ref<Player> guest = k < PlayerList.size() ? PlayerList[k] : nullptr;
        // With a leader in seat 0 and a companion in seat 1, the first food skips slot 0 and lands
        // in slot 1; the second then takes slot 0.
        const bool getsFirstFood = guest && (seated.size() == 1 || guest->_PlayerId() != LeaderOf(guest->_PlayerId()));
        if (!isFirstFood || getsFirstFood) return k;
    }
    return std::nullopt;
}

void CTable::AddFood2Table(FoodTypeName food, bool isAddCenter) {
    const std::optional<size_t> index = isAddCenter ? kCenterSlot : NextSlot();
    // Food that lands when the guests have gone, or when no slot is free, is dropped. The centre
    // slot is used without a search, and Put replaces what lay there.
    if (!index || GetPlayerList().empty()) return;
    // The centre marker sets the size for every slot: at a marker scale of 0.4, tea gets 0.5 and
    // other foods 0.35.
    const Vec3 scale = FoodPosList.at(kCenterSlot)->LocalScale() * (food == FoodTypeName::Tea ? kTeaScale : kFoodScale);
    Put(*index, GuestManager::CreateFood(food, FoodPosList.at(*index)->Parent()), scale);
}

void CTable::AddDirty2Table() {
    for (size_t k = 0; k < Food.size(); ++k) {
        // Empty slots stay clean, so a table that was never served needs no clearing.
        if (!Food[k]) continue;
        Put(k, GameUtil::InstantiateDump("UI/P001_Chef/UI/Waste.blueprint", FoodPosList[k]->Parent()),
            Vec3(kWasteScale));
        is_dirty[k] = true;
    }
}

void CTable::ClearTableDirty() {
    for (size_t k = 0; k < Food.size(); ++k) {
        // The entry itself is not reset; NextSlot and the checks on Food count on a destroyed
        // node's Ref testing as empty.
        if (Food[k]) Food[k]->DestroyNow();
        is_dirty[k] = false;
    }
}

bool CTable::IsTableDirty() const { return std::ranges::any_of(is_dirty, std::identity()); }

void CTable::ShowDirtyWarn() const {
    for (size_t k = 0; k < Food.size(); ++k) {
        // A slot is flagged only after Put has laid waste in it, so a flagged slot is expected to
        // hold a Waste.
        if (is_dirty[k]) Food[k]->Get<Waste>()->ShowWarn();
    }
}

void CTable::HideDirtyWarn() const {
    for (size_t k = 0; k < Food.size(); ++k) {
        if (is_dirty[k]) Food[k]->Get<Waste>()->HideWarn();
    }
}

}  // namespace lk
