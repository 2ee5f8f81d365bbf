// Lays its node's children out like words in a paragraph, and fits the node around them. It does so once, at its start.
#pragma once

#include <string>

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

    // Puts a child's left edge (axis 0) or top edge (axis 1) at a distance from its parent's top left.
    using ChildSetter = void (*)(Ref<Node> child, int axis, float pos);

    // One row or column. Positions count from the node's top left, with y downwards.
    struct Axis {
        // Its place among the lines.
        int index = 0;
        // In use in the current pass.
        bool enable = false;
        Rect rect;
        std::vector<Ref<Node>> children;

        // Empties it for a new pass.
        void Enable();
        void Disable() { enable = false; }
        // From the line's start, with the spacing between neighbours; across the line as the alignment says.
        void SetChildrenAlongAxis(ChildSetter setChildAlongAxis, Constraint constraint, Anchor childAlignment,
                                  Vec2 spacing) const;
        std::string ToString() const;
    };

    Padding padding;
    Anchor childAlignment = Anchor::UpperLeft;
    Vec2 spacing{0};
    Constraint constraint = Constraint::FixedWidth;
    // These, and the children that are switched off, stay where they are and take no room.
    std::vector<Ref<Node>> ignoreList;

    void RebuildLayout();
    static void SetChildAlongAxis(Ref<Node> child, int axis, float pos) {
        SetChildAlongAxisWithScale(child, axis, pos, 1);
    }
    // As if the child's size were `scaleFactor` times its own.
    static void SetChildAlongAxisWithScale(Ref<Node> child, int axis, float pos, float scaleFactor);

    void Describe(Fields& f) override;
    void OnStart() override { RebuildLayout(); }

private:
    // Fills the lines from the first, and answers how many it used.
    size_t BreakIntoLines(float length);
    // The line after `index`, made when there is none yet, emptied for this pass.
    Axis& TakeLine(size_t index);

    // Kept from one pass to the next; only the enabled ones count.
    std::vector<Axis> _axes;
};

}  // namespace lk::QORVEL::CommonUI
