// The base of components that keep rectangles in order. They catch up at the end of each tick.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Layout : public Component {
public:
    // Catches up now, for code that reads sizes straight after a change.
    virtual void Rebuild() = 0;
    // Rebuilds the layouts on a node.
    static void RebuildOn(const Node& node);

    void OnEnable() override { Rebuild(); }
    void OnLateUpdate() override { Rebuild(); }
};

}  // namespace lk
