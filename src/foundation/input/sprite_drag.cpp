/*
 * Carries a node along with the pointer and settles it again after the release. A press moves
 * through flags: Press sets m_isDown, BeginDrag sets m_isDragging in a later update and saves the
 * pose in m_cache, Drag moves the target in each frame, and Release clears both flags. Release
 * then either leaves the target where it was dropped or hands it to BackPosition, whose effect may
 * disable the component until FinishBackEffect. Sorting is changed by a relative amount, so each
 * drag has to undo its change exactly once.
 */
#include "foundation/input/sprite_drag.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/input/input_tool.h"

namespace lk::QVLibraryVessaVUI {

LK_COMPONENT(SpriteDrag);

namespace {

// The share starts at 0.3 and grows by 0.01 in each dragged frame, so the target lags at first and
// is level with the pointer after about 70 frames.
constexpr float kFirstDamp = 0.3f, kDampStep = 0.01f;
constexpr float kSettleSeconds = 0.25f, kTiltSeconds = 0.4f;

}  // namespace

void SpriteDrag::Describe(Fields& f) {
    f("dragTarget", dragTarget);
    f("rayCastCamera", rayCastCamera);
    f("dragRayCastMask", dragRayCastMask);
    f("dropRayCastMask", dropRayCastMask);
    f("dragCheckVUI", dragCheckVUI);
    f("dragIgnoreTop", dragIgnoreTop);
    f("dropIgnoreBottom", dropIgnoreBottom);
    f("isDragOriginPoint", isDragOriginPoint);
    f("dragOffset", dragOffset);
    f("dragOffsetZ", dragOffsetZ);
    f("dragChangeScale", dragChangeScale);
    f("dragChangeRotate", dragChangeRotate);
    f("dragSortLayerName", dragSortLayerName);
    f("dragChangeOrder", dragChangeOrder);
    f("triggerPos", triggerPos);
    f("triggerType", triggerType);
    f("triggerRadius", triggerRadius);
    f("triggerRange", triggerRange);
    f("sendHoverEvent", sendHoverEvent);
    f("onHoverMethodName", onHoverMethodName);
    f("onHoverOutMethodName", onHoverOutMethodName);
    f("onDropMethodName", onDropMethodName);
    f("releaseAutoBack", releaseAutoBack);
    f("backEffect", backEffect);
    f("backDuring", backDuring);
    f("tweenEase", tweenEase);
}

void SpriteDrag::OnStart() {
    if (!dragTarget) dragTarget = node;
    // Has to follow the line above, whose default it takes over.
    if (!triggerPos) triggerPos = dragTarget;
    if (!rayCastCamera) rayCastCamera = Camera::Main();
    m_default = TargetPose();
    if (const auto sprite = dragTarget->GetInChildren<SpriteRenderer>()) m_sortLayerName = sprite->sorting.layer;
}

void SpriteDrag::OnUpdate() {
    // A second finger freezes a running drag: the target stays put, and even a release waits until
    // at most one touch is left.
    if (Input::TouchCount() > 1 || !dragTarget) return;
    // Whether it is held, and not whether it went up: a release among several fingers would be missed.
    if (m_isDown && (!Input::IsPointerHeld() || Input::PointerWentDown())) Release();
    // Release may just have disabled the component for the way back, and a press in the same frame
    // must not start then.
    if (!IsEnabled()) return;
    if (Input::PointerWentDown()) {
        Press();
    } else if (m_isDown) {
        // No movement is needed: a press that is still held in the next update becomes a drag, if
        // the check allows it.
        if (!m_isDragging) BeginDrag();
        if (m_isDragging) Drag();
    }
}

void SpriteDrag::OnFocus(bool focused) {
    if (!focused && m_canDrag && m_isDragging) Release();
}

void SpriteDrag::canDrag(bool canDrag) {
    m_canDrag = canDrag;
    if (!canDrag) m_isDown = m_isDragging = false;
}

void SpriteDrag::SetDefaultPosition() const {
    if (dragTarget) dragTarget->SetPosition(m_default.position);
}

void SpriteDrag::SetDefaultRotation() const {
    if (dragTarget) dragTarget->SetLocalRotation(m_default.rotation);
}

void SpriteDrag::SetDefaultScale() const {
    if (dragTarget) dragTarget->SetLocalScale(m_default.scale);
}

SpriteDrag::Pose SpriteDrag::TargetPose() const {
    // The position is in the world, but scale and rotation are local. RestorePose and the
    // SetDefault methods write them back in the same spaces.
    return {dragTarget->Position(), dragTarget->LocalScale(), dragTarget->LocalRotation()};
}

Vec3 SpriteDrag::PointerInWorld() const {
    // The target's own depth is used, so that the result lies at the target's distance from the
    // camera.
    return rayCastCamera->ScreenToWorld(
        {Input::PointerPosition(), rayCastCamera->WorldToScreen(dragTarget->Position()).z});
}

void SpriteDrag::Press() {
    // The isOnUI switch blocks a press even when dragCheckVUI is off.
    if (InputTool::isOnUI || (dragCheckVUI && InputTool::CheckMouseOnUI())) return;
    auto under = Physics::OverlapPoint(Vec2(PointerInWorld()), dragRayCastMask);
    if (dragIgnoreTop && !under.empty()) under.resize(1);
    // The collider must sit on this component's node, even when dragTarget is another one.
    if (std::ranges::none_of(under, [&](Ref<Collider> collider) { return collider->node == node; })) return;
    m_isDown = true;
    m_downTime = Time::Real();
    m_mousePressPosition = Input::PointerPosition();
}

void SpriteDrag::BeginDrag() {
    m_canDrag = !DragValidCheckEvent || DragValidCheckEvent();
    if (!m_canDrag) return;
    // Raised before the pose is saved, so a handler can still move the target or change the drag
    // settings, and this drag will use them.
    OnPrevBeginDragAction.Raise(*this);
    m_dragMoveDamp = kFirstDamp;
    m_isDragging = true;
    Tweens::Kill(dragTarget);

    // Saved after older tweens are stopped and before the drag's own changes, since this is the
    // pose to which the target goes back.
    m_cache = TargetPose();
    if (dragChangeScale != 1) Tweens::Scale(dragTarget, m_cache.scale * dragChangeScale, kSettleSeconds);
    if (dragChangeRotate != 0) Tweens::RotateBy(dragTarget, {0, 0, dragChangeRotate}, kTiltSeconds);
    dragTarget->SetPosition(m_cache.position + Vec3(0, 0, dragOffsetZ));
    Sort(dragSortLayerName.value_or(m_sortLayerName), dragChangeOrder);
    // Measured after the shift by dragOffsetZ, because PointerInWorld depends on the target's
    // depth. Measured earlier, the grabbed point could slip under a perspective camera.
    m_dragOffset = dragTarget->Position() - PointerInWorld();
    OnBeginDragAction.Raise(*this);
}

void SpriteDrag::Drag() {
    m_dragMoveDamp = std::min(m_dragMoveDamp + kDampStep, 1.0f);
    const Vec3 goal = PointerInWorld() + (isDragOriginPoint ? Vec3(dragOffset, 0) : m_dragOffset);
    // Covers a share of the remaining way: with 10 units to go, the first frame at 0.31 moves the
    // target by 3.1. The share is per frame, not per second.
    dragTarget->SetPosition(glm::mix(dragTarget->Position(), goal, m_dragMoveDamp));
    if (sendHoverEvent) {
        const auto hovered = QueryTrigger();
        // Hover messages are repeated in every dragged frame, not just on a change, and the one
        // for leaving goes to this node alone, without an argument.
        if (hovered.empty()) node->Send(onHoverOutMethodName);
        Tell(hovered, onHoverMethodName);
    }
    OnDragAction.Raise(*this);
}

void SpriteDrag::Release() {
    m_isDown = false;
    // A press that never became a drag ends here, without events or messages.
    if (!std::exchange(m_isDragging, false)) return;
    Tweens::Kill(dragTarget);
    if (dragChangeScale != 0) Tweens::Scale(dragTarget, m_cache.scale, kSettleSeconds);
    if (dragChangeRotate != 0) Tweens::LocalRotate(dragTarget, m_cache.rotation, kSettleSeconds);
    // Asked before the way back, which may move the trigger away at once.
    const auto droppedOn = sendHoverEvent ? QueryTrigger() : std::vector<Ref<Collider>>();
    if (releaseAutoBack) {
        BackPosition();
    } else {
        // Undoes just the lift and the sorting, so the target keeps the place where it was
        // dropped.
        dragTarget->SetPosition(dragTarget->Position() - Vec3(0, 0, dragOffsetZ));
        Sort(m_sortLayerName, -dragChangeOrder);
    }
    Tell(droppedOn, onDropMethodName);
    OnEndDragAction.Raise(*this);
}

void SpriteDrag::BackPosition() {
    OnTweenStartAction.Raise(*this);
    // All other effects take the scale over.
    if (backEffect != DragBackEffect::FadeOutDestroy) Tweens::Kill(dragTarget);
    // An effect that takes time locks the component until FinishBackEffect. An empty one leaves it
    // enabled, so it can be dragged again at once.
    if (const Tween effect = PlayBackEffect()) {
        SetEnabled(false);
        m_canDrag = false;
        effect.SetEase(tweenEase).OnComplete({this, &SpriteDrag::FinishBackEffect});
    }
}

// Empty when the effect takes no time.
Tween SpriteDrag::PlayBackEffect() {
    switch (backEffect) {
        case DragBackEffect::TweenPosition:
            // These two set their own ease, since BackPosition eases only the tween that is
            // returned.
            Tweens::LocalRotate(dragTarget, m_cache.rotation, backDuring).SetEase(tweenEase);
            Tweens::Scale(dragTarget, m_cache.scale, backDuring).SetEase(tweenEase);
            // Keeps the lifted depth and the drag's sorting on the way, so the target does not
            // sink behind others before FinishBackEffect restores the pose.
            return Tweens::Move(dragTarget, {Vec2(m_cache.position), dragTarget->Position().z}, backDuring);
        case DragBackEffect::TweenScale:
            // Puts the target back first and then lets it grow there from nothing. The scale must
            // be zeroed afterwards, as RestorePose sets it too.
            RestorePose();
            dragTarget->SetLocalScale(0);
            return Tweens::Scale(dragTarget, m_cache.scale, backDuring);
        case DragBackEffect::ScaleDestroy: return Tweens::Scale(dragTarget, 0, backDuring);
        case DragBackEffect::FadeOutDestroy:
            for (const auto sprite : dragTarget->GetAllInChildren<SpriteRenderer>())
                Tweens::Fade(sprite, 0, backDuring).SetEase(tweenEase);
            // Each sprite fades by its own tween, so an empty sequence of the same length gives
            // the single end to wait for, even without sprites.
            return Tweens::Sequence().Wait(backDuring);
        case DragBackEffect::Destroy: dragTarget->Destroy(); return {};
        default: RestorePose(); return {};
    }
}

void SpriteDrag::FinishBackEffect() {
    if (backEffect == DragBackEffect::ScaleDestroy || backEffect == DragBackEffect::FadeOutDestroy) {
        if (dragTarget) dragTarget->Destroy();
    } else {
        SetEnabled(true);
        m_canDrag = true;
        // TweenScale has already restored the pose. A second call would take the order change off
        // twice: with a change of 10, a sprite of order 3 goes to 13, back to 3 and then to -7.
        if (backEffect == DragBackEffect::TweenPosition) RestorePose();
    }
    OnTweenBackAction.Raise(*this);
}

void SpriteDrag::RestorePose() const {
    Sort(m_sortLayerName, -dragChangeOrder);
    dragTarget->SetPosition(m_cache.position);
    dragTarget->SetLocalRotation(m_cache.rotation);
    dragTarget->SetLocalScale(m_cache.scale);
}

void SpriteDrag::Sort(SortingLayer layer, int orderChange) const {
    // The layer is set outright, but the order is shifted, so the target's sprites keep their
    // order among themselves.
    for (const auto sprite : dragTarget->GetAllInChildren<SpriteRenderer>())
        sprite->sorting = {layer, sprite->sorting.order + orderChange};
}

std::vector<Ref<Collider>> SpriteDrag::QueryTrigger() const {
    const Vec2 at(triggerPos->Position());
    // Half of the area's diagonal, turned with the trigger. At (2, 3) with a range of (0.5, 0.5)
    // and no rotation, the corners are (1.5, 3.5) and (2.5, 2.5).
    const Vec2 toCorner(triggerPos->Rotation() * Vec3(-triggerRange.x, triggerRange.y, 0));
    switch (triggerType) {
        case TriggerType::Circle: return Physics::OverlapCircle(at, triggerRadius, dropRayCastMask);
        case TriggerType::Range: return Physics::OverlapArea(at + toCorner, at - toCorner, dropRayCastMask);
        default: return Physics::OverlapPoint(at, dropRayCastMask);
    }
}

void SpriteDrag::Tell(const std::vector<Ref<Collider>>& found, const std::string& message) const {
    for (const Ref<Collider> collider : found) {
        if (collider && collider->node != node) collider->node->Send(message, dragTarget);
        if (dropIgnoreBottom) break;
    }
    // Gets the whole list, even when dropIgnoreBottom has cut the loop short.
    if (node && !found.empty()) node->Send(message, found);
}

}  // namespace lk::QVLibraryVessaVUI
