// Lets a finger or the mouse wheel move `content` about inside its parent, the view. Put a RectClip on the view to hide
// the rest.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class ScrollView : public Component, public PointerHandler {
public:
    Ref<Node> content;
    bool horizontal = false, vertical = true;
    // The content can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    // The share of its speed that the content keeps after a second.
    float deceleration = 0.1f;
    // Canvas units a second.
    Vec2 velocity{0};
    // With the normalised position, in each tick in which the content has moved.
    Event<Vec2> onValueChanged;

    // 0 with the content's left or bottom edge in view, 1 with its right or top edge. Setting stops the movement.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
    void StopMovement() { velocity = mRollLeft = Vec2(0); }
    bool IsDragging() const { return mDrag.has_value(); }

    void Describe(Fields& f) override;
    void OnDisable() override;
    void OnLateUpdate() override;
    bool TakesDrags() const override { return true; }
    void OnInitializePotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    // The anchored positions that the content may rest at.
    Rect Travel() const;

private:
    struct Drag {
        int pointerId;
        // In the view's space.
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    std::optional<Vec2> PointInView(Vec2 screenPoint) const;
    void SetNormalizedPosition(int axis, float position);
    void FollowWheel();
    void Coast();

    std::optional<Drag> mDrag;
    Vec2 mLastPosition{0};
    // Of the way that the wheel has asked for.
    Vec2 mRollLeft{0};
};

}  // namespace lk
