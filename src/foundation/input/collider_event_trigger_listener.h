// A relay of presses on a node's collider, as seen through the main camera.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class ColliderEventTriggerListener : public Component {
public:
    // Added when the node has none.
    static Ref<ColliderEventTriggerListener> Get(Ref<Node> go);
    // Makes sure that the scene has a ColliderEventChecker.
    static void InitChecker();

    // OnClick comes with the press, before OnDown. The checker raises only these three.
    Event<Ref<Node>> OnClick, OnDown, OnUp;
    Event<Ref<Node>> OnEnter, OnExit, OnDragging;

    void FixedOnMouseUpAsButton() { OnClick.Raise(node); }
    void FixedOnMouseDown() { OnDown.Raise(node); }
    void FixedOnMouseUp() { OnUp.Raise(node); }
};

// Feeds the nearest relay under the pointer, unless the press is on the interface.
class ColliderEventChecker : public Component {
public:
    void OnUpdate() override;

private:
    void Press();

    Ref<ColliderEventTriggerListener> mListener;
};

}  // namespace lk
