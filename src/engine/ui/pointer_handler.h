// What a component also inherits in order to hear the pointer. That makes its node a target for taps.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Camera;

// One finger, from its press to its release. Positions are screen points.
struct PointerEvent {
    // Touch::fingerId.
    int pointerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    // Since the last tick.
    Vec2 delta{0};
    // Of a wheel, for a scroll.
    Vec2 scrollDelta{0};
    // From the begin of a drag on, also in the click that may end it.
    bool dragging = false;
    // The press or drag is cut short: the finger has not lifted, or it went on to drag something else.
    bool canceled = false;
    // What the finger came down on, and what it is over now.
    Ref<Node> pressed;
    Ref<Node> hovered;
    // The camera through which `pressed` is seen.
    Ref<Camera> camera;
};

// What the selection hears: its change, a key's submit or cancel, and a move of the selection by the arrows.
struct SelectionEvent {
    Ref<Node> selected;
    // For a move: one step along an axis.
    Vec2 moveDirection{0};
};

// Events climb from the node that was hit to the first one with an enabled handler that takes them; every enabled
// handler on the way hears a press, and all those of that first node hear a drag. When a drag begins, the presses of
// the other nodes end without a click.
class PointerHandler {
public:
    virtual bool TakesPresses() const { return true; }
    // Must be true for the four drag calls to come.
    virtual bool TakesDrags() const { return false; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, when the finger lifts over the handler's node.
    virtual void OnPointerClick(const PointerEvent&) {}

    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // When a drag ends over the handler's node.
    virtual void OnDrop(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

    virtual void OnSelect(const SelectionEvent&) {}
    virtual void OnDeselect(const SelectionEvent&) {}
    // Every tick, while selected.
    virtual void OnUpdateSelected(const SelectionEvent&) {}
    virtual void OnMove(const SelectionEvent&) {}
    virtual void OnSubmit(const SelectionEvent&) {}
    virtual void OnCancel(const SelectionEvent&) {}

protected:
    ~PointerHandler() = default;
};

}  // namespace lk
