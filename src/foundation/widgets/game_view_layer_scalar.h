// Gives a layer of the world the scale of a canvas, so that one unit of it is 100 of the canvas's.
#pragma once

#include "engine/ui/canvas.h"

namespace lk {

class GameViewLayerScalar : public Component {
public:
    Ref<Canvas> referenceCanvas;

    void Describe(Fields& f) override { f("referenceCanvas", referenceCanvas); }
    void OnCreate() override { FollowCanvas(); }
    void OnStart() override { FollowCanvas(); }

private:
    void FollowCanvas();
};

}  // namespace lk
