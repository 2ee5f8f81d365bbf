#include "game/frame/input/input_manager.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/event_system.h"
#include "foundation/input/input_tool.h"

namespace lk {

LK_COMPONENT(InputManager);
LK_COMPONENT(CustomEventTriggerListener);

void InputManager::Describe(Fields& f) {
    f("camera", camera);
    f("distanceForClick", distanceForClick);
}

void InputManager::OnUpdate() {
    // Even a press that goes elsewhere ends the one before, whose release may have been missed.
    if (Input::PointerWentDown()) mPressed = nullptr;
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
    mPressed = hit ? hit->node->Get<CustomEventTriggerListener>() : nullptr;
    mBeginPos = mLastPos = point;
    if (mPressed) mPressed->OnPointerBegin(EventAt(point));
}

void InputManager::Hold(Vec3 point) {
    if (std::exchange(mLastPos, point) != point) mPressed->OnPointerMove(EventAt(point));
}

void InputManager::Release(Vec3 point) {
    const PointerEvent event = EventAt(point);
    const Ref<CustomEventTriggerListener> listener = std::exchange(mPressed, nullptr);
    glm::distance(point, mBeginPos) <= distanceForClick ? listener->OnPointerClick(event)
                                                        : listener->OnPointerEnd(event);
}

PointerEvent InputManager::EventAt(Vec3 point) const {
    return {.position = point, .pressPosition = mBeginPos, .pressed = mPressed->node, .camera = camera};
}

}  // namespace lk
