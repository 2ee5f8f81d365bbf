/*
 * Hands a node's drag events to a scroll view through the virtual Pass, which takes the handler to
 * call as a member pointer. The base class decides which drags go on, and DragScrollRect widens
 * Pass so that its listener hears them as well. Clicks go to the listener alone.
 */
#include "game/frame/input/drag_scroll_rect.h"

#include "engine/scene/fields.h"
#include "foundation/input/event_trigger_listener.h"

namespace lk {

LK_COMPONENT(DragSpoolList);
LK_COMPONENT(DragScrollRect);

void DragSpoolList::Describe(Fields& f) { f("scrollRect", scrollRect); }

void DragSpoolList::OnBeginDrag(const PointerEvent& event) {
    m_DragEnabled = true;
    Pass(&PointerHandler::OnBeginDrag, event);
}

void DragSpoolList::OnDrag(const PointerEvent& event) {
    // Once false, this stays false until the next begin, so a list switched back on midway does
    // not resume the drag.
    m_DragEnabled = m_DragEnabled && scrollRect && scrollRect->IsActiveAndEnabled() && IsActiveAndEnabled();
    if (m_DragEnabled) Pass(&PointerHandler::OnDrag, event);
}

void DragSpoolList::Pass(Handle handle, const PointerEvent& event) {
    if (scrollRect) (*scrollRect.*handle)(event);
}

void DragScrollRect::Describe(Fields& f) {
    DragSpoolList::Describe(f);
    f("mInETL", mInETL);
}

void DragScrollRect::OnCreate() {
    // A view that was set beforehand is kept.
    if (!scrollRect) scrollRect = node->GetInParents<ScrollView>();
}

bool DragScrollRect::TakesPresses() const { return scrollRect && mInETL; }

void DragScrollRect::OnPointerClick(const PointerEvent& event) {
    if (TakesPresses()) mInETL->OnPointerClick(event);
}

void DragScrollRect::Pass(Handle handle, const PointerEvent& event) {
    DragSpoolList::Pass(handle, event);
    if (scrollRect && mInETL) (*mInETL.*handle)(event);
}

}  // namespace lk
