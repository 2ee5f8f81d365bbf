// Lays its node's children out like words in a paragraph, and fits the node around them. It does so once, at its start.
#pragma once

#include "engine/ui/padding.h"

namespace lk::QORVEL::CommonUI {

class WrapLayout : public Component {
public:
    // Rows within the node's width, or columns within its height.
    enum class Constraint { FixedWidth, FixedHeight };
    // clang-format off
    enum class Anchor {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };
    // clang-format on

    Padding padding;
    Anchor childAlignment = Anchor::UpperLeft;
    Vec2 spacing{0};
    Constraint constraint = Constraint::FixedWidth;
    // These, and the children that are switched off, stay where they are and take no room.
    std::vector<Ref<Node>> ignoreList;

    void RebuildLayout();
    // Puts the child's left edge (axis 0) or top edge (axis 1) at `pos`, which counts from its parent's top left.
    static void SetChildAlongAxis(Ref<Node> child, int axis, float pos, float scaleFactor = 1);

    void Describe(Fields& f) override;
    void OnStart() override { RebuildLayout(); }

private:
    // One row or column.
    struct Axis {
        std::vector<Ref<Node>> children;
        Vec2 size{0};
    };

    // The coordinate in which a line runs, and the one in which lines follow each other.
    int Along() const { return constraint == Constraint::FixedWidth ? 0 : 1; }
    int Across() const { return 1 - Along(); }
    // The share of spare room that goes to the left and above.
    Vec2 Alignment() const;
    std::vector<Axis> BreakIntoLines(float length) const;
    void Place(const Axis& line, Vec2 corner) const;
};

}  // namespace lk::QORVEL::CommonUI
