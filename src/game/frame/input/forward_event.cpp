/*
 * Repeats a node's interface events on the handlers of a target node, filtered by kind in Forward.
 * Drags also carry a state: a begin opens it, and an end, a lost target or the disabling of this
 * component closes it. The latest drag event is kept so that an end can be sent when no pointer
 * event is at hand.
 */
#include "game/frame/input/forward_event.h"

#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(ForwardEvent);

void ForwardEvent::Describe(Fields& f) {
    f("target", target);
    f("forwardAll", forwardAll);
    f("onPointerEnter", onPointerEnter);
    f("onPointerExit", onPointerExit);
    f("onDrag", onDrag);
    f("onDrop", onDrop);
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
    f("onPointerClick", onPointerClick);
    f("onSelect", onSelect);
    f("onDeselect", onDeselect);
    f("onScroll", onScroll);
    f("onMove", onMove);
    f("onUpdateSelected", onUpdateSelected);
    f("onInitializePotentialDrag", onInitializePotentialDrag);
    f("onBeginDrag", onBeginDrag);
    f("onEndDrag", onEndDrag);
    f("onSubmit", onSubmit);
    f("onCancel", onCancel);
}

void ForwardEvent::OnDisable() {
    // Passes a copy, because OnEndDrag writes to the member that it would otherwise be reading
    // from.
    if (m_DragEnabled) OnEndDrag(PointerEvent(m_DragEventData));
}

void ForwardEvent::OnBeginDrag(const PointerEvent& e) {
    m_DragEnabled = true;
    m_DragEventData = e;
    Forward(onBeginDrag, &PointerHandler::OnBeginDrag, e);
}

void ForwardEvent::OnDrag(const PointerEvent& e) {
    m_DragEventData = e;
    if (!m_DragEnabled) return;
    if (!target || !target->IsActive() || !IsActiveAndEnabled()) return OnEndDrag(e);
    Forward(onDrag, &PointerHandler::OnDrag, e);
}

// A drag that was cut off has had its end already, so the target hears one end for each begin.
void ForwardEvent::OnEndDrag(const PointerEvent& e) {
    m_DragEventData = e;
    // The flag is cleared before forwarding, so a handler that disables this component does not
    // cause a second end.
    if (std::exchange(m_DragEnabled, false)) Forward(onEndDrag, &PointerHandler::OnEndDrag, e);
}

template <class Event>
void ForwardEvent::Forward(bool wanted, void (PointerHandler::*handle)(const Event&), const Event& e) const {
    // This component is itself a handler on its node, so a target equal to that node would make it
    // call itself without end. With forwardAll off and only onDrag set, moves go on but begins and
    // ends do not.
    if (!(forwardAll || wanted) || !target || target == node) return;
    const std::vector<Component*>& components = target->ComponentsView();
    // Works on a copied list of references, since a handler may add or remove components while the
    // loop runs.
    for (const Ref<Component> component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component.Get())) (handler->*handle)(e);
    }
}

}  // namespace lk
