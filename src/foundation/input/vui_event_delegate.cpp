/*
 * Updates the finger's positions before it raises an event, so that handlers read current values
 * from the delegate they are given. Without touches the events are still raised, with the
 * positions left as they were.
 */
#include "foundation/input/vui_event_delegate.h"

#include "engine/input/input.h"

namespace lk {

LK_COMPONENT(VUIEventDelegate);

void VUIEventDelegate::OnMessage(std::string_view name, const std::any& argument) {
    // Only "OnPress" has its argument read, and anything but a bool there throws
    // std::bad_any_cast. The next branch gets the presses that are false, which are releases.
    if (name == "OnPress" && std::any_cast<bool>(argument)) {
        Press();
    } else if (name == "OnPress" || name == "OnDrag") {
        FollowFinger();
        (name == "OnDrag" ? OnMoving : OnTouchEnd).Raise(*this);
    } else if (name == "OnClick") {
        OnSingleClick.Raise(*this);
    } else if (name == "OnDoubleClick") {
        OnDoubleTouch.Raise(*this);
    }
}

void VUIEventDelegate::Press() {
    if (!Input::Touches().empty()) PixelTouchBeginPos = PixelLastTouchPos = Input::Touches().front().position;
    OnTouchBegin.Raise(*this);
}

void VUIEventDelegate::FollowFinger() {
    if (Input::Touches().empty()) return;
    PixelOffsetPos = Input::Touches().front().delta;
    PixelLastTouchPos = Input::Touches().front().position;
    // From a start at (100, 200) to (130, 180) this is (30, -20).
    PixelTotalOffsetPos = PixelLastTouchPos - PixelTouchBeginPos;
}

}  // namespace lk
