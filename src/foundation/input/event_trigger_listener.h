// Relays of a node's pointer events, so that game code subscribes and never writes a pointer handler of its own.
//
//     EventTriggerListener::Get(closeBtn)->OnClick.Add(this, &Popup::Close);
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

// A handler takes the relay's node and the pointer, or nothing.
using PointerAction = Callback<Ref<Node>, const PointerEvent&>;

// What the two relays share. A disabled relay hears nothing. Other components may call the handlers to forward events.
class PointerRelay : public Component, public PointerHandler {
public:
    using Relayed = Event<Ref<Node>, const PointerEvent&>;

    Relayed OnClick, OnDown, OnEnter, OnExit, OnUp;
    Relayed OnDragging, OnBeginDragging, OnEndDragging, OnInitializePotentialDragging;
    // After OnClick.
    Event<> OnVessaClick;

    // Drags that nobody listens to go on to a list or a map behind it.
    bool TakesDrags() const override;

    void OnPointerClick(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override { OnDown.Raise(node, pointer); }
    void OnPointerEnter(const PointerEvent& pointer) override { OnEnter.Raise(node, pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { OnExit.Raise(node, pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { OnUp.Raise(node, pointer); }
    void OnDrag(const PointerEvent& pointer) override { OnDragging.Raise(node, pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { OnBeginDragging.Raise(node, pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { OnEndDragging.Raise(node, pointer); }
    void OnInitializePotentialDrag(const PointerEvent& pointer) override {
        OnInitializePotentialDragging.Raise(node, pointer);
    }
};

// The game's relay.
class EventTriggerListener final : public PointerRelay {
public:
    // What its nine pointer events take.
    using VoidDelegate1 = PointerAction;

    // Added when the node has none.
    static Ref<EventTriggerListener> Get(Ref<Node> go) { return go->GetOrAdd<EventTriggerListener>(); }
};

namespace QORVEL::MODULE {

// The relay of the shared interface modules. A node can carry both.
class EventTriggerListener final : public PointerRelay {
public:
    static Ref<EventTriggerListener> Get(Ref<Node> go) { return go->GetOrAdd<EventTriggerListener>(); }
    // At the end of the tick.
    static void Remove(Ref<Node> go);
    static void Remove(const Component& graphic) { Remove(graphic.node); }

    // Replaces every subscriber of OnDown and OnUp.
    void SetCommonClick(PointerAction onPointDown, PointerAction onPointUp);
};

}  // namespace QORVEL::MODULE
}  // namespace lk
