#include "modules/settings/wrap_layout.h"

namespace lk::QORVEL::CommonUI {

LK_COMPONENT(WrapLayout);

void WrapLayout::Describe(Fields& f) {
    f("padding", padding);
    f("childAlignment", childAlignment);
    f("spacing", spacing);
    f("constraint", constraint);
    f("ignoreList", ignoreList);
}

void WrapLayout::RebuildLayout() {
    const int along = Along(), across = Across();
    Vec2 content(0);
    content[along] = node->Size()[along] - padding.Total()[along];
    const std::vector<Axis> lines = BreakIntoLines(content[along]);
    for (const Axis& line : lines) content[across] += line.size[across];
    content[across] += spacing[across] * static_cast<float>(lines.size() - 1);
    node->SetSize(content + padding.Total());

    // Centred content leans away from the wider padding, by half the difference more than the padding itself asks.
    const Vec2 before(padding.left, padding.top), after(padding.right, padding.bottom);
    Vec2 origin = before;
    if (Alignment()[along] == 0.5f) origin[along] += (before[along] - after[along]) / 2;

    for (const Axis& line : lines) {
        Vec2 corner = origin;
        corner[along] += (content[along] - line.size[along]) * Alignment()[along];
        Place(line, corner);
        origin[across] += line.size[across] + spacing[across];
    }
}

void WrapLayout::SetChildAlongAxis(Ref<Node> child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    const Vec2 size = child->Size() * scaleFactor, pivot = child->Pivot();
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 position = child->AnchoredPosition();
    position[axis] = axis == 0 ? pos + size.x * pivot.x : -pos - size.y * (1 - pivot.y);
    child->SetAnchoredPosition(position);
}

Vec2 WrapLayout::Alignment() const {
    const int anchor = static_cast<int>(childAlignment);
    return Vec2(anchor % 3, anchor / 3) / 2.0f;
}

std::vector<WrapLayout::Axis> WrapLayout::BreakIntoLines(float length) const {
    const int along = Along(), across = Across();
    std::vector<Axis> lines(1);
    for (const Ref<Node> child : node->Children()) {
        if (!child->IsActiveSelf() || std::ranges::count(ignoreList, child) > 0) continue;
        const Vec2 size = child->Size();
        const float longer = lines.back().size[along] + spacing[along] + size[along];
        if (!lines.back().children.empty() && longer > length) lines.emplace_back();

        Axis& line = lines.back();
        line.size[along] = line.children.empty() ? size[along] : longer;
        line.size[across] = std::max(line.size[across], size[across]);
        line.children.push_back(child);
    }
    return lines;
}

void WrapLayout::Place(const Axis& line, Vec2 corner) const {
    const int along = Along(), across = Across();
    for (const Ref<Node> child : line.children) {
        Vec2 place = corner;
        place[across] += (line.size[across] - child->Size()[across]) * Alignment()[across];
        for (const int axis : {0, 1}) SetChildAlongAxis(child, axis, place[axis]);
        corner[along] += child->Size()[along] + spacing[along];
    }
}

}  // namespace lk::QORVEL::CommonUI
