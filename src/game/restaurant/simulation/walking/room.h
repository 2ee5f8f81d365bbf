// The root of the restaurant, and the areas that make up its floor plan.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lk {

class Camera;

// The screen's width for its height, relative to a phone's. Walking speeds and the walk grid grow by it.
float ScreenFactor();

// Grows the room and its camera's view by the screen factor too, so that a walk takes as long on every screen.
class Room : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    Ref<Camera> camera;
};

// Rectangles of the floor, in the node's x and z. Only the baker reads them: a cell of the walk grid is walkable when
// its centre is on some `open` rectangle and at least `clearance` away from every `blocked` one.
class FloorArea : public Component {
public:
    void Describe(Fields& f) override;

    std::vector<Rect> open;
    std::vector<Rect> blocked;
    // Half of a body's width.
    static constexpr float kClearance = 0.2f;
    float clearance = kClearance;
};

}  // namespace lk
