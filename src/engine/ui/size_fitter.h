// Sizes its node to a label's text: the label's own node, or a bubble that the label fills.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace lk {

class SizeFitter final : public Layout {
public:
    // Left empty, the first one at or below the node. The room around a label that is inset is kept.
    Ref<Label> label;
    bool width = true, height = true;
    Vec2 minSize{0};
    // Wider text wraps; 0 for no limit.
    float maxWidth = 0;

    void Describe(Fields& f) override;
    void Rebuild() override;
};

}  // namespace lk
