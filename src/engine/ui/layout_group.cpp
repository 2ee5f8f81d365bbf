/*
 * Places a node's active children in a row, a column or a grid, and can fit or scale the node to
 * them. Rebuild gathers sizes and settings, and calls Arrange only when they differ from those of
 * the last arrangement.
 */
#include "engine/ui/layout_group.h"

namespace lk {

LK_COMPONENT(LayoutGroup);

void LayoutGroup::Describe(Fields& f) {
    f("arrange", arrange);
    f("columns", columns);
    f("spacing", spacing);
    f("padding", padding);
    f("align", align);
    f("fitWidth", fitWidth);
    f("fitHeight", fitHeight);
    f("shrink", shrink);
}

void LayoutGroup::Rebuild() {
    Gather(mCurrent);
    if (mCurrent == mArranged) return;
    Arrange(mCurrent);
    // Holds the size from before Arrange. If that changed the node's size, the next Rebuild sees a
    // difference and arranges once more.
    mArranged = mCurrent;
}

void LayoutGroup::Gather(Inputs& inputs) const {
    inputs.items.clear();
    for (Node* child : node->ChildrenView()) {
        if (!child->IsActiveSelf()) continue;
        // Children go first, since their own layouts may change the sizes read next.
        RebuildOn(*child);
        // An empty label earns no spacing.
        if (const Vec2 size = child->Size(); size != Vec2(0)) inputs.items.push_back({child, size});
    }
    inputs.size = node->Size();
    inputs.spacing = spacing;
    inputs.align = align;
    inputs.padding = padding;
    // With as many columns as items, a row never starts a second line.
    inputs.columns = arrange == Arrangement::Row    ? static_cast<int>(inputs.items.size())
                     : arrange == Arrangement::Grid ? columns
                                                    : 1;
}

void LayoutGroup::Arrange(const Inputs& inputs) {
    Vec2 largest(0);
    for (const Item& item : inputs.items) largest = glm::max(largest, item.size);

    // The cells, with y counting down from the top of the contents.
    std::vector<Rect> cells;
    Vec2 extent(0);
    for (const Item& item : inputs.items) {
        const Vec2 size(arrange == Arrangement::Row ? item.size.x : largest.x,
                        arrange == Arrangement::Column ? item.size.y : largest.y);
        Vec2 corner(0);
        if (!cells.empty()) {
            const bool startsRow = cells.size() % std::max(inputs.columns, 1) == 0;
            // Three cells of 50 by 20 in two columns, spaced by 10, start at (0, 0), (60, 0) and
            // (0, 30).
            corner = startsRow ? Vec2(0, extent.y + spacing.y) : Vec2(cells.back().Max().x + spacing.x, cells.back().y);
        }
        cells.push_back(Rect::Between(corner, corner + size));
        extent = glm::max(extent, corner + size);
    }

    const Vec2 needed = extent + padding.Total();
    const Vec2 size(fitWidth ? needed.x : inputs.size.x, fitHeight ? needed.y : inputs.size.y);
    if (size != inputs.size) node->SetSize(size);
    if (shrink) {
        const Vec2 room = size / glm::max(needed, 1.0f);
        // Contents of 200 in a room of 100 get a scale of 0.5; a larger room never enlarges them.
        node->SetLocalScale(Clamp01(std::min(room.x, room.y)));
    }

    // `align` shares out the space left over, here around the contents and below within each cell.
    const Vec2 topLeft =
        node->LocalRect().Min() + Vec2(padding.left, padding.bottom + extent.y) + (size - needed) * align;
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& [child, childSize] = inputs.items[i];
        const Vec2 corner = topLeft + Vec2(cells[i].x, -cells[i].Max().y) + (cells[i].Size() - childSize) * align;
        // A node's position is that of its pivot, so the pivot's share of the size is added to the
        // corner.
        child->SetLocalPosition(Vec3(corner + childSize * child->Pivot(), child->LocalPosition().z));
    }
}

}  // namespace lk
