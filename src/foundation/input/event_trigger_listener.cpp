/*
 * Passes a node's pointer events on to subscribers, and claims drags only while one of the four
 * drag events has a handler.
 */
#include "foundation/input/event_trigger_listener.h"

namespace lk {

LK_COMPONENT(EventTriggerListener);
LK_COMPONENT(QORVEL::MODULE::EventTriggerListener);

bool PointerRelay::TakesDrags() const {
    return OnDragging.HasHandlers() || OnBeginDragging.HasHandlers() || OnEndDragging.HasHandlers() ||
           OnInitializePotentialDragging.HasHandlers();
}

void PointerRelay::OnPointerClick(const PointerEvent& pointer) {
    OnClick.Raise(node, pointer);
    // A handler of OnClick may have destroyed this relay.
    if (IsAlive()) OnVessaClick.Raise();
}

namespace QORVEL::MODULE {

void EventTriggerListener::Remove(Ref<Node> go) {
    if (const auto relay = go->Get<EventTriggerListener>()) relay->Destroy();
}

void EventTriggerListener::SetCommonClick(PointerAction onPointDown, PointerAction onPointUp) {
    // Cleared first, so that repeated calls do not pile up handlers.
    OnDown.Clear();
    OnDown.Add(onPointDown);
    OnUp.Clear();
    OnUp.Add(onPointUp);
}

}  // namespace QORVEL::MODULE
}  // namespace lk
