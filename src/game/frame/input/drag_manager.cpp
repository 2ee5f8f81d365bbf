/*
 * Tracks at most one drag, from SetDragInfo until its finger lifts or disappears. Each tick finds
 * the finger's touch, reports its position and ends the drag when needed. The end is reported
 * first, and then a click if the finger lifted close to where it went down.
 */
#include "game/frame/input/drag_manager.h"

#include "engine/input/input.h"

namespace lk::Ondrel {

namespace {

// The farthest, in screen points, that a click may travel.
constexpr float kDistanceForClick = 0.5f;

}  // namespace

void DragManager::OnCreate() {
    Instance = this;
    node->KeepAcrossScenes();
}

void DragManager::SetDragInfo(DragInfo info) {
    if (mDragInfo) return;
    // Stored before the position is read, because GetMousePosition finds the touch through the
    // tracked finger.
    mDragInfo = info;
    mPointDownPos = GetMousePosition();
    info.onPointDownCallBack(mPointDownPos, info.ownerGo);
}

void DragManager::EndDragCall() {
    if (!mDragInfo) return;
    const Vec3 point = GetMousePosition();
    const DragInfo ended = *mDragInfo;
    // Released before the callbacks, so a nested EndDragCall does nothing; the point is read
    // earlier because it needs the finger.
    ReleaseDragInfo();
    ended.onEndDragCallBack(point, ended.ownerGo);
    if (JudgeClick(point)) ended.onPointClickCallBack(point, ended.ownerGo);
}

void DragManager::ReleaseDragInfo() {
    mDragInfo.reset();
    mLastFrameTouch = 0;
    mLastFrameRelease = false;
}

Vec3 DragManager::GetMousePosition() const {
    return Input::TouchCount() == 0 ? Vec3(Input::PointerPosition(), 0) : GetCurTouchPos().value_or(Vec3());
}

std::optional<Vec3> DragManager::GetCurTouchPos() const {
    const std::optional<Touch> touch = mDragInfo ? Input::FindTouch(mDragInfo->fingerID) : std::nullopt;
    return touch ? std::optional(Vec3(touch->position, 0)) : std::nullopt;
}

bool DragManager::JudgeClick(Vec3 upPos) const { return glm::distance(upPos, mPointDownPos) <= kDistanceForClick; }

void DragManager::OnUpdate() {
    if (!mDragInfo) return;
    // Fewer touches than on the last tick, with no lift seen then, means that one vanished
    // unannounced. Two touches becoming one ends the drag, unless the last tick saw a lift.
    const bool fingerVanished = Input::TouchCount() < mLastFrameTouch && !mLastFrameRelease;
    const std::optional<Vec3> point = GetCurTouchPos();
    if (fingerVanished || !point) return EndDragCall();

    mLastFrameRelease = std::ranges::any_of(Input::Touches(), &Touch::IsLifted);
    mLastFrameTouch = Input::TouchCount();
    const bool isLifted = Input::FindTouch(mDragInfo->fingerID)->IsLifted();
    // Called on a copy, since the callback may release the drag and with it the stored callback.
    DragCallback(mDragInfo->onDragCallBack)(*point, mDragInfo->ownerGo);
    // By the next tick a new finger may have its number, and would carry the drag on.
    if (isLifted) EndDragCall();
}

}  // namespace lk::Ondrel
