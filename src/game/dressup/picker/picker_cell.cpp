/*
 * Lets a cell wait for its pictures: a request goes to the shared LazyLoadingManager, which later
 * calls the derived cell's ShowPictures.
 */
#include "game/dressup/picker/picker_cell.h"

#include "engine/scene/fields.h"
#include "game/frame/input/drag_scroll_rect.h"
#include "game/frame/util/dynamic_sprites.h"

namespace lk {

void PickerCell::Describe(Fields& f) {
    f("m_bg", m_bg);
    f("m_Sprite", m_Sprite);
    f("m_new", m_new);
}

void PickerCell::RequestPictures() {
    // The old request goes first, because once the member is overwritten nothing here could
    // withdraw it.
    LazyLoadingManager::Instance().UnRegisterRequest(mLoadingRequest);
    mLoadingRequest = LazyLoadingManager::Instance().RegisterRequest({this, &PickerCell::ShowPictures});
}

void PickerCell::PassDragsTo(Ref<RecyclingList> bar) {
    if (dragScroll) return;
    dragScroll = node->Add<DragSpoolList>();
    dragScroll->SetScrollRect(bar);
}

void PickerCell::ShowPlaceholder() const { GameUtil::SetDynamicSprite(m_Sprite, "UI/Common/commonui", "tuzi"); }

}  // namespace lk
