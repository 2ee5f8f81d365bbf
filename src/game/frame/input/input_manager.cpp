/*
 * Turns the pointer's state on each tick into begin, move, click and end events for a listener in
 * the 3D scene. A press casts a ray and remembers the listener it hits; holding and releasing then
 * speak to that one, wherever the pointer has gone. Positions are converted to the world before
 * they are compared or sent.
 */
#include "game/frame/input/input_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "foundation/input/input_tool.h"

namespace lk {

LK_COMPONENT(InputManager);
LK_COMPONENT(CustomEventTriggerListener);

namespace {

// The game's routine traces go to the error level, with the name of the collider's node.
void Trace(std::string_view step, const Component& pressed) {
    Log::Error("InputManager {}: {}", step, pressed.node->name);
}

}  // namespace

void InputManager::Describe(Fields& f) {
    f("camera", camera);
    f("_mDistanceForClick", _mDistanceForClick);
}

void InputManager::OnUpdate() {
    // Even a press that goes elsewhere ends the one before, whose release may have been missed.
    if (Input::PointerWentDown()) mPressed = nullptr;
    // A skipped tick keeps the remembered listener, so a hold can go on once the pointer leaves
    // the interface.
    if (!camera || !EventSystem::Current() || !s_IsTouchEnable || InputTool::CheckMouseOnUI()) return;

    const Vec3 point = camera->ScreenToWorld({Input::PointerPosition(), 0});
    if (Input::PointerWentDown()) {
        Press(point);
    } else if (mPressed && Input::IsPointerHeld()) {
        Hold(point);
    } else if (mPressed && Input::PointerWentUp()) {
        Release(point);
    }
}

void InputManager::Press(Vec3 point) {
    const std::optional<RaycastHit> hit = Physics::Raycast(camera->ScreenRay(Input::PointerPosition()));
    // The listener must be on the very node that was hit. Otherwise nothing is remembered, and the
    // rest of this press is ignored.
    mPressed = hit ? hit->node->Get<CustomEventTriggerListener>() : nullptr;
    mBeginPos = mLastPos = point;
    if (!mPressed) return;
    Trace("down", *mPressed);
    mPressed->OnPointerBegin(EventAt(point));
}

void InputManager::Hold(Vec3 point) {
    Trace("held", *mPressed);
    // The last position is updated on each hold, but a pointer at rest sends no move.
    if (std::exchange(mLastPos, point) != point) mPressed->OnPointerMove(EventAt(point));
}

void InputManager::Release(Vec3 point) {
    // Built before mPressed is cleared, because EventAt reads the node from it.
    const PointerEvent event = EventAt(point);
    const Ref<CustomEventTriggerListener> listener = std::exchange(mPressed, nullptr);
    Trace("up", *listener);
    // Measured straight from the press in world units, not along the path. With a limit of 0.2, a
    // release 0.15 away is a click and one 0.3 away is an end.
    const bool isClick = glm::distance(point, mBeginPos) <= _mDistanceForClick;
    Trace(isClick ? "click" : "end", *listener);
    isClick ? listener->OnPointerClick(event) : listener->OnPointerEnd(event);
}

// Needs a listener in mPressed.
PointerEvent InputManager::EventAt(Vec3 point) const {
    return {.position = point, .pressPosition = mBeginPos, .pressed = mPressed->node, .camera = camera};
}

}  // namespace lk
