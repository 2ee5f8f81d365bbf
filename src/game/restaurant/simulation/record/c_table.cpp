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

void CTable::Slot::Put(Ref<Node> object, Vec3 scale) {
    if (content) content->DestroyNow();
    content = object;
    content->SetLocalScale(scale);
    content->SetLocalPosition(marker->LocalPosition());
    content->SetRotation(ChefDataManager::FacingCamera());
}

CTable::CTable(int tableKey, Places seats, Ref<Node> bubbleAnchor, Places foodSlots, Ref<Node> center)
    : TableKey(tableKey), BubblePos(bubbleAnchor), CenterPos(center), FoodPosList(std::move(foodSlots)) {
    Init(std::move(seats));
    for (const Ref<Node> marker : FoodPosList) {
        marker->SetActive(false);
        mSlots.push_back({.marker = marker});
    }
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
    const bool isFirstFood = std::ranges::none_of(mSlots, [](const Slot& slot) { return bool(slot.content); });
    for (size_t k = 0; k < mSlots.size(); ++k) {
        if (mSlots[k].content) continue;
        const Ref<Player> guest = k < PlayerList.size() ? PlayerList[k] : nullptr;
        const bool getsFirstFood = guest && (seated.size() == 1 || guest->mPlayerId != LeaderOf(guest->mPlayerId));
        if (!isFirstFood || getsFirstFood) return k;
    }
    return std::nullopt;
}

void CTable::AddFood2Table(FoodTypeName food, bool isAddCenter) {
    const std::optional<size_t> index = isAddCenter ? kCenterSlot : NextSlot();
    if (!index || GetPlayerList().empty()) return;
    Slot& slot = mSlots.at(*index);
    const Vec3 scale =
        mSlots.at(kCenterSlot).marker->LocalScale() * (food == FoodTypeName::Tea ? kTeaScale : kFoodScale);
    slot.Put(GuestManager::CreateFood(food, slot.marker->Parent()), scale);
}

void CTable::AddDirty2Table() {
    for (Slot& slot : mSlots) {
        if (!slot.content) continue;
        slot.Put(GameUtil::InstantiateDump("UI/P001_Chef/UI/Waste.blueprint", slot.marker->Parent()),
                 Vec3(kWasteScale));
        slot.isDirty = true;
    }
}

void CTable::ClearTableDirty() {
    for (Slot& slot : mSlots) {
        if (slot.content) slot.content->DestroyNow();
        slot.isDirty = false;
    }
}

bool CTable::IsTableDirty() const { return std::ranges::any_of(mSlots, &Slot::isDirty); }

void CTable::ShowDirtyWarn() const {
    for (const Slot& slot : mSlots) {
        if (slot.isDirty) slot.content->Get<Waste>()->ShowWarn();
    }
}

void CTable::HideDirtyWarn() const {
    for (const Slot& slot : mSlots) {
        if (slot.isDirty) slot.content->Get<Waste>()->HideWarn();
    }
}

}  // namespace lk
