// What a node of the interface inherits from those above it, and the base of the components that change it.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace lk {

class Camera;

struct CanvasState {
    const Camera* camera = nullptr;
    Color tint;
    // In screen points.
    std::optional<Rect> clip;
    // Moves the picture in the world without moving any node, so that it never fights a tween.
    std::optional<Mat4> warp;
    bool takesPointer = true;
    bool depthTest = false;

    // With the changes that the node's own components make.
    CanvasState Entering(const Node& node) const;
};

class CanvasModifier : public Component {
public:
    virtual void Modify(CanvasState& state) const = 0;
};

}  // namespace lk
