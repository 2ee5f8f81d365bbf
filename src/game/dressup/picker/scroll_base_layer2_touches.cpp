// A finger on an item: a tap chooses it, a sideways move scrolls the bar, and a pull carries a copy of its icon away.
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/picker/scroll_item_util2.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

// A pull goes further than this up or down, and no further than that sideways; in screen points.
constexpr float kPullDistance = 40, kPullSlack = 30;

}  // namespace

void ScrollBaseLayer2::ItemTouchDown(Vec3 point, Ref<Node> cellNode) {
    // The touch-down point stays in mLastTouchPos for the whole touch, so ItemTouchMove measures
    // from there and not from the previous move. Clearing m_isShowDialog lets this touch be
    // handled even if the last one ended in an unlock.
    const Cell cell = cellNode->Get<ScrollItemUtil2>();
    mLastTouchPos = point;
    OnItemCustomBegin(cell);
    m_isShowDialog = false;
    cell->SetIsMoved(false);
    cell->SetIsClick(true);
}

void ScrollBaseLayer2::ItemTouchMove(Vec3 point, Ref<Node> cellNode) {
    const Cell cell = cellNode->Get<ScrollItemUtil2>();
    if (m_isShowDialog || !HasStrayed(point)) return;
    // Only ItemTouchDown sets this again, so a finger that strays and comes back no longer counts
    // as a tap.
    cell->m_isClick = false;

    const Vec3 travel = glm::abs(point - mLastTouchPos);
    // With 20 points sideways and 45 up, the copy is pulled out. With 35 sideways and 60 up
    // nothing is, unless the finger comes back within the slack. Once m_isMoved is set, later
    // moves go to the branch below.
    if (!cell->m_isMoved && travel.x <= kPullSlack && travel.y > kPullDistance) {
        PullOut(cell);
    } else if (cell->m_cloneNode) {
        cell->m_cloneNode->SetPosition({Vec2(CameraOf(*node)->ScreenToWorld(point)), 0});
        OnItemCustomMoving(cell);
    }
}

void ScrollBaseLayer2::PullOut(Cell cell) {
    if (cell->CheckItemLock()) {
        // Set first, because m_isMoved stays false here and each further move would otherwise
        // start the unlock again.
        m_isShowDialog = true;
        LoadAssetClick(cell, true);
        return ClickedItem(cell, false);
    }

    cell->SetIsMoved(true);
    // Keeps the bar from scrolling under the drag until ItemTouchUp enables it again. The locked
    // path above returns before this, so the early return in ItemTouchUp leaves no bar disabled.
    itemRect->SetEnabled(false);
    cell->SetCloneNode(cell->m_Sprite->Clone(m_dragLayer));
    cell->SetIsCloned(true);
    cell->m_cloneNode->name += "[clone]";
    cell->m_cloneNode->SetPosition(cell->node->Position());
    OnItemCustomFirstDragOut(cell);
    // Seen, but its dot stays in the bars until they are next drawn, and its category's until it is tapped.
    VNGameManagerTessel::SetClickItem(cell->m_data.itemKey);
    ItemData record = Records().itemDataList.at(cell->m_index);
    record.isNew = false;
    Records().UpdateItemData(record, cell->m_index);
}

void ScrollBaseLayer2::ItemTouchUp(Vec3, Ref<Node> cellNode) {
    const Cell cell = cellNode->Get<ScrollItemUtil2>();
    if (m_isShowDialog) return;
    itemRect->SetEnabled(true);

    if (cell->m_isMoved) {
        Drop(cell);
    } else if (cell->m_isClick && QVNative::CanClick("ItemIcon", 0.5f)) {
        LoadAssetClick(cell, true);
        ClickedItem(cell, false);
    }
}

void ScrollBaseLayer2::Drop(Cell cell) {
    if (cell->m_cloneNode) {
        // Read before the copy is destroyed, and before OnItemCustomEnd, so that the page finds
        // the drop point there.
        cloneItemPos = cell->m_cloneNode->Position();
        cell->m_cloneNode->DestroyNow();
        cell->SetIsCloned(false);
    }
    cell->m_data.loadState > ItemLoadState::Loading ? OnItemCustomEnd(cell) : LoadAssetClick(cell, false);
}

// Only the first time that the item is handled.
void ScrollBaseLayer2::LoadAssetClick(Cell cell, bool isClick) {
    // Exactly the states that Drop reports by itself, so a drop of a free item is told to the page
    // once, here or there.
    if (cell->m_data.loadState >= ItemLoadState::Loaded) return;
    cell->m_data.loadState = ItemLoadState::Clicked;
    Records().UpdateItemData(cell->m_data, cell->m_index);
    if (!cell->CheckItemLock()) (isClick ? OnItemCustomClick : OnItemCustomEnd)(cell);
}

void ScrollBaseLayer2::ClickedItem(Cell cell, bool isNotify) {
    m_clickedItemIcon = cell;
    _mClickedIconIndex = cell->m_index;
    // A reward for an earlier item no longer matches after this. It must come before StartUnlock,
    // which may store a new key.
    m_curClickItemId.clear();
    GameUtil::PlayQAction(cell->node, 1.1f);
    if (cell->m_data.isNew) MarkSeen(cell->m_data.itemKey);
    cell->CheckItemLock() ? StartUnlock(cell) : Choose(cell, isNotify);
}

void ScrollBaseLayer2::Choose(Cell cell, bool isNotify) {
    Select(m_selectedCategory, cell->m_data.itemKey);
    RefreshBars();
    Common::PlaySoundEffect("Common:019");
    // True only when RefreshRedDot wears an item that has just been unlocked.
    if (isNotify) {
        GameUtil::PlayParticleFromResource("Particles/Partical_Blueprint/common/unlock", cell->m_particle,
                                           cell->node->Position(), 1, SortingLayer::GameUI, 10);
        Common::PlaySoundEffect("Common:016");
    }
    OnItemCustomClick(cell);
}

void ScrollBaseLayer2::MarkSeen(const std::string& itemKey) {
    VNGameManagerTessel::SetClickItem(itemKey);
    // The copy keeps the compared value fixed while elements shift, even if itemKey were a
    // reference into this list.
    std::erase(m_newIconList[m_selectedCategory], std::string(itemKey));
    RefreshBars();
}

}  // namespace lk
