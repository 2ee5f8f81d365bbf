// A bobbing arrow over whatever the shopkeeper is on her way to. A tap that sends her elsewhere moves it at once, so a
// child sees which of two quick taps she will act on; it goes when she arrives.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class WalkMarker : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    // None while she stands, or walks on the flow's errands rather than a tap's.
    static Ref<Node> Destination();
    void Point(Ref<Node> destination);

    Ref<Node> arrow;
    Ref<Node> mDestination;
    Tween mPop;
};

}  // namespace lk
