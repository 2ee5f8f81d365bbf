#include "game/frame/input/forward_event.h"

#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(ForwardEvent);

void ForwardEvent::Describe(Fields& f) {
    f("target", target);
    f("forwardAll", forwardAll);
    f("onPointerEnter", onPointerEnter);
    f("onPointerExit", onPointerExit);
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
    f("onPointerClick", onPointerClick);
    f("onInitializePotentialDrag", onInitializePotentialDrag);
    f("onBeginDrag", onBeginDrag);
    f("onDrag", onDrag);
    f("onEndDrag", onEndDrag);
}

void ForwardEvent::OnDisable() {
    if (mDrag) OnEndDrag(PointerEvent(*mDrag));
}

void ForwardEvent::OnInitializePotentialDrag(const PointerEvent& e) {
    Forward(onInitializePotentialDrag, &PointerHandler::OnInitializePotentialDrag, e);
}

void ForwardEvent::OnBeginDrag(const PointerEvent& e) {
    mDrag = e;
    Forward(onBeginDrag, &PointerHandler::OnBeginDrag, e);
}

void ForwardEvent::OnDrag(const PointerEvent& e) {
    if (!mDrag) return;
    if (!target || !target->IsActive() || !IsActiveAndEnabled()) return OnEndDrag(e);
    mDrag = e;
    Forward(onDrag, &PointerHandler::OnDrag, e);
}

void ForwardEvent::OnEndDrag(const PointerEvent& e) {
    if (std::exchange(mDrag, std::nullopt)) Forward(onEndDrag, &PointerHandler::OnEndDrag, e);
}

void ForwardEvent::Forward(bool wanted, void (PointerHandler::*handle)(const PointerEvent&),
                           const PointerEvent& e) const {
    if (!(forwardAll || wanted) || !target || target == node) return;
    const std::vector<Component*>& components = target->ComponentsView();
    for (const Ref<Component> component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        if (auto* handler = dynamic_cast<PointerHandler*>(component.Get())) (handler->*handle)(e);
    }
}

}  // namespace lk
