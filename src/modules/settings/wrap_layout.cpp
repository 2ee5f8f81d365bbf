/*
 * Arranges the node's active children in rows or columns and places each by its anchored position.
 * RebuildLayout runs a pass in two steps: BreakIntoLines first fills the shared _axes and measures
 * each line, and only then can the node be resized and each line get its corner and place its
 * children. Children's sizes are read but never set. Most of the arithmetic is done in vectors
 * indexed by `along` and `across`, so that one body serves both constraints.
 */
#include "modules/settings/wrap_layout.h"

#include <fmt/format.h>

namespace lk::QORVEL::CommonUI {

LK_COMPONENT(WrapLayout);

namespace {

// The coordinate in which a line runs; lines follow each other in the other one.
int Along(WrapLayout::Constraint constraint) { return constraint == WrapLayout::Constraint::FixedWidth ? 0 : 1; }

// The share of spare room that goes to the left and above.
Vec2 Alignment(WrapLayout::Anchor anchor) {
    // The enum runs row by row, so the remainder is the column and the quotient the row:
    // MiddleRight is 5, which gives (2, 1) / 2 = (1, 0.5).
    const int value = static_cast<int>(anchor);
    return Vec2(value % 3, value / 3) / 2.0f;
}

Vec2 Corner(const Rect& rect) { return rect.Min(); }
Vec2 Extent(const Rect& rect) { return rect.Size(); }
void SetCorner(Rect& rect, Vec2 corner) { rect.x = corner.x, rect.y = corner.y; }
void SetExtent(Rect& rect, Vec2 extent) { rect.width = extent.x, rect.height = extent.y; }

}  // namespace

void WrapLayout::Axis::Enable() {
    enable = true;
    rect = {};
    children.clear();
}

void WrapLayout::Axis::SetChildrenAlongAxis(ChildSetter setChildAlongAxis, Constraint constraint, Anchor childAlignment,
                                            Vec2 spacing) const {
    const int along = Along(constraint), across = 1 - along;
    Vec2 corner = Corner(rect);
    for (const Ref<Node> child : children) {
        Vec2 place = corner;
        // Each child is aligned within its own line's thickness: in a row 50 high, a child 30 high
        // starts 10 lower when the alignment is a middle one.
        place[across] += (Extent(rect)[across] - child->Size()[across]) * Alignment(childAlignment)[across];
        for (const int axis : {0, 1}) setChildAlongAxis(child, axis, place[axis]);
        corner[along] += child->Size()[along] + spacing[along];
    }
}

std::string WrapLayout::Axis::ToString() const {
    return fmt::format("i:{} enable:{} rect:(x:{}, y:{}, width:{}, height:{})", index, enable, rect.x, rect.y,
                       rect.width, rect.height);
}

void WrapLayout::Describe(Fields& f) {
    f("padding", padding);
    f("childAlignment", childAlignment);
    f("spacing", spacing);
    f("constraint", constraint);
    f("ignoreList", ignoreList);
}

void WrapLayout::RebuildLayout() {
    const int along = Along(constraint), across = 1 - along;
    Vec2 content(0);
    content[along] = node->Size()[along] - padding.Total()[along];
    const size_t lines = BreakIntoLines(content[along]);
    for (size_t i = 0; i < lines; ++i) content[across] += Extent(_axes[i].rect)[across];
    // There is at least one line, even without children, so `lines - 1` cannot wrap below zero.
    content[across] += spacing[across] * static_cast<float>(lines - 1);
    node->SetSize(content + padding.Total());

    // Centred content leans away from the wider padding, by half the difference more than the padding itself asks.
    const Vec2 before(padding.left, padding.top), after(padding.right, padding.bottom);
    Vec2 origin = before;
    // The comparison is exact because a half has an exact float value. With left 30 and right 10,
    // centred rows start from 40.
    if (Alignment(childAlignment)[along] == 0.5f) origin[along] += (before[along] - after[along]) / 2;

    for (size_t i = 0; i < lines; ++i) {
        Axis& line = _axes[i];
        Vec2 corner = origin;
        // A content width of 300 and a row of 240 leave 60: centring moves the row by 30, right
        // alignment by 60.
        corner[along] += (content[along] - Extent(line.rect)[along]) * Alignment(childAlignment)[along];
        SetCorner(line.rect, corner);
        line.SetChildrenAlongAxis(&WrapLayout::SetChildAlongAxis, constraint, childAlignment, spacing);
        origin[across] += Extent(line.rect)[across] + spacing[across];
        line.Disable();
    }
}

void WrapLayout::SetChildAlongAxisWithScale(Ref<Node> child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    const Vec2 size = child->Size() * scaleFactor, pivot = child->Pivot();
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 position = child->AnchoredPosition();
    // The anchored position is that of the pivot, with y upwards from the top left anchor. For pos
    // 20, size 40 and pivot 0.5, x becomes 40 and y becomes -40. The other coordinate is kept, so
    // placing a child takes one call for each axis.
    position[axis] = axis == 0 ? pos + size.x * pivot.x : -pos - size.y * (1 - pivot.y);
    child->SetAnchoredPosition(position);
}

WrapLayout::Axis& WrapLayout::TakeLine(size_t index) {
    // Growing the vector may move its lines, so a reference to a line must not be held across this
    // call; callers keep the index.
    if (index == _axes.size()) _axes.push_back({.index = static_cast<int>(index)});
    Axis& line = _axes[index];
    line.Enable();
    return line;
}

size_t WrapLayout::BreakIntoLines(float length) {
    const int along = Along(constraint), across = 1 - along;
    size_t last = 0;
    TakeLine(last);
    for (const Ref<Node> child : node->Children()) {
        if (!child->IsActiveSelf() || std::ranges::count(ignoreList, child) > 0) continue;
        const Vec2 size = child->Size();
        Vec2 extent = Extent(_axes[last].rect);
        const float longer = extent[along] + spacing[along] + size[along];
        // With length 100 and spacing 10, children of 40 and 50 fill a line exactly, and a
        // following 30 would make 140 and starts the next. A child that is too long by itself
        // still gets a line, since an empty one is never left behind.
        if (!_axes[last].children.empty() && longer > length) {
            TakeLine(++last);
            extent = Vec2(0);
        }

        Axis& line = _axes[last];
        extent[along] = line.children.empty() ? size[along] : longer;
        extent[across] = std::max(extent[across], size[across]);
        SetExtent(line.rect, extent);
        line.children.push_back(child);
    }
    return last + 1;
}

}  // namespace lk::QORVEL::CommonUI
