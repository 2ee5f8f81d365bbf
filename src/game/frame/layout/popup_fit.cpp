#include "game/frame/layout/popup_fit.h"

#include "engine/animation/sway.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_clip.h"

namespace lk::PopupFit {

namespace {

// A node's rectangle in the space of `space`, as the box around its four corners.
Rect RectIn(const Node& node, const Node& space) {
    const Rect local = node.LocalRect();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 placed(space.ToLocal(node.ToWorld(Vec3(corner, 0))));
        low = glm::min(low, placed);
        high = glm::max(high, placed);
    }
    return Rect::Between(low, high);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Rays that turn behind a reward may reach past the edges; a clipped view shows no more than its own rectangle.
void AddDrawn(Node& node, const Node& space, Rect& extent) {
    if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return;
    const Ref<Sway> sway = node.Get<Sway>();
    if (node.Get<Graphic>() && !(sway && sway->spin != 0)) extent = Union(extent, RectIn(node, space));
    if (node.Get<RectClip>()) {
        extent = Union(extent, RectIn(node, space));
        return;
    }
    for (Node* child : node.ChildrenView()) {
        if (child->IsActiveSelf()) AddDrawn(*child, space, extent);
    }
}

// The canvas at the root of the window's hierarchy, which is as large as the screen.
Ref<Node> ScreenOf(Node& window) {
    Ref<Node> screen;
    for (Ref<Node> each = &window; each; each = each->Parent()) {
        if (each->Get<Canvas>()) screen = each;
    }
    return screen;
}

bool Stretches(const Node& window) { return window.AnchorMin() != window.AnchorMax(); }

}  // namespace

float Scale(Rect extent, Vec2 pivot, Rect screen, float canvasUnit) {
    float scale = screen.width / (kLayoutWidth * canvasUnit);
    const Vec2 low = screen.Min() + Vec2(kEdgeClearance) * canvasUnit;
    const Vec2 high = screen.Max() - Vec2(kEdgeClearance, kTopClearance) * canvasUnit;
    // Each side of the extent moves away from the pivot as it grows, and stops at its side of the room.
    const auto keepWithin = [&](float side, float pivotAt, float bound) {
        const float reach = side - pivotAt, room = bound - pivotAt;
        if (reach * room > 0) scale = std::min(scale, room / reach);
    };
    keepWithin(extent.x, pivot.x, low.x);
    keepWithin(extent.Max().x, pivot.x, high.x);
    keepWithin(extent.y, pivot.y, low.y);
    keepWithin(extent.Max().y, pivot.y, high.y);
    return std::max(1.0f, scale);
}

Rect ExtentOf(Node& window) {
    const Node& space = window.Parent() ? *window.Parent() : window;
    Rect extent = RectIn(window, space);
    AddDrawn(window, space, extent);
    return extent;
}

float ScaleOf(Node& window) {
    const Ref<Node> screenNode = ScreenOf(window);
    if (!screenNode || !window.Parent() || Stretches(window)) return 1;
    const Node& space = *window.Parent();
    const Rect screen = RectIn(*screenNode, space);
    const Vec3 standing = window.LocalScale();
    window.SetLocalScale(1);
    const Rect extent = ExtentOf(window);
    window.SetLocalScale(standing);
    return Scale(extent, Vec2(space.ToLocal(window.Position())), screen, screen.width / screenNode->LocalRect().width);
}

void Fit(Ref<Node> window) {
    if (window) window->SetLocalScale(ScaleOf(*window));
}

}  // namespace lk::PopupFit
