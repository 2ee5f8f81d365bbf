/*
 * Follows one press of the pointer through the world, from the frame it goes down until it is let
 * go, in a TouchEvent that exists only in between. OnUpdate drives it: TouchUp closes a finished
 * press before TouchDown may open a new one, and TouchMove runs in each frame in which the press
 * is held and not ignored, the first one included. These methods fill in the event, and Send
 * passes it on.
 */
#include "foundation/input/game_view_input_manager.h"

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "foundation/input/input_tool.h"

namespace lk {

LK_COMPONENT(GameViewInputManager);

void GameViewInputManager::Describe(Fields& f) {
    f("isCheckOnVUI", isCheckOnVUI);
    f("layerMask", layerMask);
    f("raycastCamera", raycastCamera);
    f("messageReceiver", messageReceiver);
    f("clickDelta", clickDelta);
}

void GameViewInputManager::OnStart() {
    if (!raycastCamera) raycastCamera = Camera::Main();
}

void GameViewInputManager::OnUpdate() {
    if (!raycastCamera) raycastCamera = Camera::Main();
    if (!raycastCamera) return ReportNoCamera();
    const bool ignored = (isCheckOnVUI && InputTool::CheckMouseOnUI()) || Input::TouchCount() > 1;
    // A release over the interface, or among other fingers, ends the press too, but is no click.
    if (mEvent && !Input::IsPointerHeld()) TouchUp(!ignored && Input::PointerWentUp());
    if (ignored) return;
    if (Input::PointerWentDown()) TouchDown();
    if (mEvent) TouchMove();
}

void GameViewInputManager::TouchDown() {
    mPressTime = Time::Real();
    const Vec3 point = PointerInWorld();
    mEvent = TouchEvent{.pressPosition = point, .position = point, .pressObject = NodeAt(point)};
    // A press on empty ground sends no "OnDown", even to messageReceiver, though its moves and its
    // release are still sent.
    if (mEvent->pressObject) Send("OnDown");
}

void GameViewInputManager::TouchMove() {
    const Vec3 point = PointerInWorld();
    // The exchange stores the new point and gives back the old one: from (1, 2) to (4, 3) the
    // delta is (3, 1). Frames that OnUpdate ignores send no move, so the next delta spans them
    // all.
    mEvent->delta = point - std::exchange(mEvent->position, point);
    mEvent->pointerOnObject = NodeAt(point);
    Send("OnMove");
}

void GameViewInputManager::TouchUp(bool mayClick) {
    mEvent->position = PointerInWorld();
    mEvent->pointerOnObject = NodeAt(mEvent->position);
    // A click is short and ends on the node it began on, wherever it strayed between. With a
    // clickDelta of 0.5 a press of 0.4 seconds counts, and one of exactly 0.5 does not. Two empty
    // nodes match as well, which gives "OnClickNone".
    if (mayClick && Time::Real() - mPressTime < clickDelta && mEvent->pointerOnObject == mEvent->pressObject)
        Send(mEvent->pressObject ? "OnClick" : "OnClickNone");
    Send("OnUp");
    mEvent.reset();
}

// Once, at the first press that it cannot place; the presses go unheard.
void GameViewInputManager::ReportNoCamera() {
    mEvent.reset();
    if (!Input::PointerWentDown() || std::exchange(mReportedNoCamera, true)) return;
    Faults::Report(fmt::format("{} has no camera to place the pointer with", node->name));
}

Vec3 GameViewInputManager::PointerInWorld() const {
    return raycastCamera->ScreenToWorld(Vec3(Input::PointerPosition(), 0));
}

Ref<Node> GameViewInputManager::NodeAt(Vec3 point) const {
    const auto colliders = Physics::OverlapPoint(Vec2(point), layerMask);
    return colliders.empty() ? nullptr : colliders.front()->node;
}

void GameViewInputManager::Send(std::string_view message) const {
    const TouchEvent touch = *mEvent;
    // "OnClickNone" has neither a pressed node nor one under the pointer, so it is heard only when
    // messageReceiver is set.
    if (messageReceiver) return messageReceiver->Send(message, touch);
    if (touch.pointerOnObject) touch.pointerOnObject->Send(message, touch);
    if (touch.pressObject && touch.pressObject != touch.pointerOnObject) touch.pressObject->Send(message, touch);
}

}  // namespace lk
