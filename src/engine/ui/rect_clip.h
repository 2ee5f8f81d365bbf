// Nothing of the subtree is drawn or hit outside this node's rectangle.
#pragma once

#include "engine/ui/canvas_state.h"

namespace lk {

class RectClip final : public CanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};

}  // namespace lk
