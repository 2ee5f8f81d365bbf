// Turns the messages "OnPress" (with a bool), "OnClick", "OnDoubleClick" and "OnDrag" into events that know where the
// first finger is.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class VUIEventDelegate : public Component {
public:
    // What its five events take.
    using EventParams = Callback<VUIEventDelegate&>;

    Event<VUIEventDelegate&> OnTouchBegin, OnTouchEnd, OnMoving, OnDoubleTouch, OnSingleClick;

    // In screen points. They keep their values while no finger is down.
    Vec2 PixelTouchBeginPos{0}, PixelLastTouchPos{0};
    // Since the last tick, and since the press.
    Vec2 PixelOffsetPos{0}, PixelTotalOffsetPos{0};

    void OnMessage(std::string_view name, const std::any& argument) override;

private:
    void Press();
    void FollowFinger();
};

}  // namespace lk
