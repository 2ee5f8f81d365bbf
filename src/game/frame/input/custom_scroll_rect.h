// A scroll view that also reports a press.
#pragma once

#include "engine/ui/scroll_view.h"

namespace lk {

class CustomScrollRect : public ScrollView {
public:
    Action OnClickDown;
    // The scene's "FollowScrollObjects", if it has one.
    Ref<Node> FollowScrollViewObjects;

    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override { OnClickDown(); }
};

}  // namespace lk
