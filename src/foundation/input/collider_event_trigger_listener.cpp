/*
 * Turns pointer presses and releases into events on the listener that a ray from the main camera
 * finds. The checker remembers who took the press, so the release reaches that listener wherever
 * the pointer is by then.
 */
#include "foundation/input/collider_event_trigger_listener.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/input/input_tool.h"

namespace lk {

LK_COMPONENT(ColliderEventTriggerListener);
LK_COMPONENT(ColliderEventChecker);

Ref<ColliderEventTriggerListener> ColliderEventTriggerListener::Get(Ref<Node> go) {
    InitChecker();
    return go->GetOrAdd<ColliderEventTriggerListener>();
}

void ColliderEventTriggerListener::InitChecker() {
    static Ref<ColliderEventChecker> checker;
    // Prefers a checker already in the scene, since a second one would raise the events twice.
    if (!checker) checker = Scenes::FindFirst<ColliderEventChecker>();
    if (!checker) checker = Node::Create("Checker")->Add<ColliderEventChecker>();
}

void ColliderEventChecker::OnUpdate() {
    if (Input::PointerWentDown() && !InputTool::CheckMouseOnUI()) {
        Press();
    } else if (Input::PointerWentUp() && mListener) {
        std::exchange(mListener, nullptr)->FixedOnMouseUp();
    }
}

void ColliderEventChecker::Press() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    for (const RaycastHit& hit : Physics::RaycastAll(camera->ScreenRay(Input::PointerPosition()), LayerMask{})) {
        mListener = hit.node->Get<ColliderEventTriggerListener>();
        // A collider without a listener does not block those that come after it.
        if (!mListener) continue;
        mListener->FixedOnMouseUpAsButton();
        // Asked again because a click handler may have destroyed the listener.
        if (mListener) mListener->FixedOnMouseDown();
        return;
    }
}

}  // namespace lk
