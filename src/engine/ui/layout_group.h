// Places its active children, at their own sizes, in a row, a column or a grid, from the top left. It moves them only
// when something that it depends on has changed, so they can be tweened in between.
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/padding.h"

namespace lk {

enum class Arrangement { Row, Column, Grid };

class LayoutGroup final : public Layout {
public:
    Arrangement arrange = Arrangement::Row;
    // Of a grid, whose cells are all as large as its largest child.
    int columns = 1;
    Vec2 spacing{0};
    Padding padding;
    // Where the children gather in spare room, as fractions from the lower left.
    Vec2 align{0.5f};
    // The node takes the size of its contents.
    bool fitWidth = false, fitHeight = false;
    // The node is scaled down while its contents are larger than it is.
    bool shrink = false;

    void Describe(Fields& f) override;
    void Rebuild() override;

private:
    struct Item {
        Ref<Node> node;
        Vec2 size;
        bool operator==(const Item&) const = default;
    };
    struct Inputs {
        std::vector<Item> items;
        Vec2 size, spacing, align;
        Padding padding;
        int columns = 0;
        bool operator==(const Inputs&) const = default;
    };

    void Gather(Inputs& inputs) const;
    void Arrange(const Inputs& inputs);

    Inputs mArranged, mCurrent;
};

}  // namespace lk
