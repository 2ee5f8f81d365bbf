// Passes the pointer events of its node on to the handlers of another.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace lk {

// The target always gets the end of a drag that it saw begin, even when the drag is cut off.
class ForwardEvent : public Component, public PointerHandler {
public:
    Ref<Node> target;
    // Off, only the kinds that are set below go on.
    bool forwardAll = true;
    bool onPointerEnter = false, onPointerExit = false;
    bool onPointerDown = false, onPointerUp = false, onPointerClick = false;
    bool onInitializePotentialDrag = false, onBeginDrag = false, onDrag = false, onEndDrag = false;

    void Describe(Fields& f) override;
    void OnDisable() override;

    bool TakesDrags() const override { return forwardAll || onBeginDrag || onDrag || onEndDrag; }
    void OnPointerEnter(const PointerEvent& e) override { Forward(onPointerEnter, &PointerHandler::OnPointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Forward(onPointerExit, &PointerHandler::OnPointerExit, e); }
    void OnPointerDown(const PointerEvent& e) override { Forward(onPointerDown, &PointerHandler::OnPointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Forward(onPointerUp, &PointerHandler::OnPointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Forward(onPointerClick, &PointerHandler::OnPointerClick, e); }
    void OnInitializePotentialDrag(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    void Forward(bool wanted, void (PointerHandler::*handle)(const PointerEvent&), const PointerEvent& e) const;

    // The latest event of the drag under way.
    std::optional<PointerEvent> mDrag;
};

}  // namespace lk
