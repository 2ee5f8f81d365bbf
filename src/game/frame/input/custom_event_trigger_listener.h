// Beside a collider: relays the taps and drags that InputManager finds on a node of the 3D scene.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

// A handler: the node and the pointer's event.
using VNVoidDelegate = Callback<Ref<Node>, const PointerEvent&>;

class CustomEventTriggerListener : public Component {
public:
    // Added when missing; empty for an empty node.
    static Ref<CustomEventTriggerListener> Get(Ref<Node> go) {
        return go ? go->GetOrAdd<CustomEventTriggerListener>() : nullptr;
    }

    // The event's position is in the world. A press ends with a click or with an end, never both.
    EventOf<VNVoidDelegate> OnClick, OnBegin, OnMove, OnEnd;

    void OnPointerClick(const PointerEvent& data) { OnClick.Raise(node, data); }
    void OnPointerBegin(const PointerEvent& data) { OnBegin.Raise(node, data); }
    void OnPointerMove(const PointerEvent& data) { OnMove.Raise(node, data); }
    void OnPointerEnd(const PointerEvent& data) { OnEnd.Raise(node, data); }
};

}  // namespace lk
