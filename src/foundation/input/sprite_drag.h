// Makes a flat object of the world, with a collider, draggable by the pointer.
//
// With `sendHoverEvent`, a node under the trigger gets the hover and drop messages with the dragged node (a
// Ref<Node>), and this node gets them with all that was found (a std::vector<Ref<Collider>>).
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace lk::QVLibraryVessaVUI {

class SpriteDrag : public Component {
public:
    enum class TriggerType { Point, Circle, Range };
    enum class DragBackEffect { None, Immediately, TweenPosition, TweenScale, ScaleDestroy, FadeOutDestroy, Destroy };

    // By default its own node and the main camera.
    Ref<Node> dragTarget;
    Ref<Camera> rayCastCamera;
    LayerMask dragRayCastMask, dropRayCastMask;
    bool dragCheckVUI = true;
    // Only the first collider under the pointer can be pressed, and only the first under the trigger is told.
    bool dragIgnoreTop = true, dropIgnoreBottom = true;
    // The target's origin follows the pointer at `dragOffset`, and not the point at which it was grabbed.
    bool isDragOriginPoint = false;
    Vec2 dragOffset{0};

    // How it looks while it is dragged.
    float dragOffsetZ = 0, dragChangeScale = 1, dragChangeRotate = 0;
    std::optional<SortingLayer> dragSortLayerName;
    int dragChangeOrder = 0;

    // By default the target. `triggerRange` is half of the area's size.
    Ref<Node> triggerPos;
    TriggerType triggerType = TriggerType::Point;
    float triggerRadius = 0.5f;
    Vec2 triggerRange{0.5f};
    bool sendHoverEvent = false;
    std::string onHoverMethodName = "OnHover", onHoverOutMethodName = "OnHoverOut", onDropMethodName = "OnDrop";

    bool releaseAutoBack = false;
    DragBackEffect backEffect = DragBackEffect::None;
    float backDuring = 0.5f;
    Ease tweenEase = Ease::Linear;

    Event<SpriteDrag&> OnPrevBeginDragAction, OnBeginDragAction, OnDragAction, OnEndDragAction;
    // Around the way back; the second only after an effect that takes time.
    Event<SpriteDrag&> OnTweenStartAction, OnTweenBackAction;
    // False refuses the drag. Asked again in each frame while the press is held.
    using DragValidCheck = std::function<bool()>;
    DragValidCheck DragValidCheckEvent;

    // What tells a tap from a drag.
    double mouseDownTime() const { return m_downTime; }
    Vec2 mousePressPosition() const { return m_mousePressPosition; }
    bool isDragging() const { return m_isDragging && m_isDown; }
    bool canDrag() const { return m_canDrag; }
    // False drops a running drag where it is, without a release.
    void canDrag(bool canDrag);
    Vec3 orginToTriggerOffset() const { return dragTarget->Position() - triggerPos->Position(); }

    // As they were at the start.
    void SetDefaultPosition() const;
    void SetDefaultRotation() const;
    void SetDefaultScale() const;

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnDisable() override { m_isDown = m_isDragging = false; }
    void OnUpdate() override;
    void OnFocus(bool focused) override;

private:
    struct Pose {
        Vec3 position, scale;
        Quat rotation;
    };

    Pose TargetPose() const;
    Vec3 PointerInWorld() const;
    void Press();
    void BeginDrag();
    void Drag();
    void Release();
    void BackPosition();
    Tween PlayBackEffect();
    void FinishBackEffect();
    void RestorePose() const;
    void Sort(SortingLayer layer, int orderChange) const;
    std::vector<Ref<Collider>> QueryTrigger() const;
    void Tell(const std::vector<Ref<Collider>>& found, const std::string& message) const;

    Pose m_default, m_cache;
    SortingLayer m_sortLayerName = SortingLayer::Default;
    // The share of the remaining way that a frame covers.
    float m_dragMoveDamp = 0;
    Vec3 m_dragOffset{0};
    Vec2 m_mousePressPosition{0};
    double m_downTime = 0;
    bool m_isDown = false, m_isDragging = false, m_canDrag = true;
};

}  // namespace lk::QVLibraryVessaVUI
