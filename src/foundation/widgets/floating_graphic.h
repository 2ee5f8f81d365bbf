// A button that can be dragged about, and snaps to the nearest edge of its parent when it starts and when it is let go.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class FloatingGraphic : public Component, public PointerHandler {
public:
    Event<Ref<Node>> OnAdhereLeft, OnAdhereRight, OnAdhereUp, OnAdhereDown;
    Event<const PointerEvent&> OnPotentialDrag;
    // Added to the parent's left, top, right and bottom edge.
    Vec4 offset{0};

    // Takes effect in the next tick.
    void AdhereEdge();

    void Describe(Fields& f) override;
    void OnStart() override { AdhereEdge(); }
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return true; }
    void OnInitializePotentialDrag(const PointerEvent& pointer) override { OnPotentialDrag.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { AdhereEdge(); }

private:
    Routine SnapTo(Vec2 position, const Event<Ref<Node>>& onAdhere);
};

}  // namespace lk
