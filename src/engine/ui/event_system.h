// Turns fingers into pointer events, for as long as one EventSystem is active. An overlay that holds the game needs
// none, and takes all input.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace lk {

class EventSystem final : public Component {
public:
    // Screen points that a finger travels before a drag begins; generous, because small fingers wobble.
    static constexpr float kDragThreshold = 24;

    // Empty when none is active.
    static Ref<EventSystem> Current();

    // Whether the finger was on the interface when this tick's events were sent, whatever they changed. False for a
    // finger that is not listed, and while no events flow.
    static bool IsPointerOverUI(int fingerId = 0);

    // The target that a press at that screen point would hit now; empty while no events flow.
    static Ref<Node> HitTest(Vec2 screenPoint);
    // Whether a tap there would be heard by a handler on `target`, or by the nearest one above it.
    static bool TapReaches(Ref<Node> target, Vec2 screenPoint);

    void OnEnable() override;
    void OnDisable() override;

    // For the frame loop, before and after Input::BeginTick.
    static void FollowHold();
    static void Dispatch();
    static void Clear();
};

}  // namespace lk
