/*
 * Fits root canvases to their camera, decides which canvas draws which part of the hierarchy, and
 * converts between screen and node space. Draw gathers the inherited state from the root down to
 * the node's parent, then DrawSubtree walks the node and its children, adding each node's
 * modifiers on entry. A nested canvas is either drawn in passing or left to its own Draw, and
 * Continues and DrawsItself must agree on that, or it would be drawn twice or not at all.
 */
#include "engine/ui/canvas.h"

#include "engine/core/faults.h"
#include "engine/os/screen.h"
#include "engine/ui/graphic.h"

namespace lk {

LK_COMPONENT(Canvas);

namespace {

std::vector<Canvas*> sActive;

void DrawSubtree(DrawList& list, const Node& node, const CanvasState& above) {
    const CanvasState state = above.Entering(node);
    // Nothing below can show either, since children inherit both the tint and the scale.
    if (state.tint.a <= 0 || node.LocalScale().x == 0) return;
    for (Component* component : node.ComponentsView()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic && graphic->IsEnabled() && graphic->Alpha() > 0) Faults::Guard([&] { graphic->Draw(list, state); });
    }
    for (const Node* child : node.ChildrenView()) {
        if (Canvas::Continues(*child)) DrawSubtree(list, *child, state);
    }
}

CanvasState StateBelow(Ref<Node> node, const CanvasState& start) {
    // The recursion reaches the root first, so modifiers apply from the top down, in the same
    // order as in DrawSubtree.
    return node ? StateBelow(node->Parent(), start).Entering(*node) : start;
}

}  // namespace

const std::vector<Canvas*>& Canvas::All() { return sActive; }

void Canvas::Describe(Fields& f) {
    Drawable::Describe(f);
    f("camera", camera);
    f("world", world);
    f("referenceSize", referenceSize);
    f("match", match);
    f("planeDistance", planeDistance);
    f("depthTest", depthTest);
    f("overrideSorting", overrideSorting);
    f("takesPointer", takesPointer);
}

void Canvas::OnCreate() { Fit(); }

void Canvas::OnEnable() { sActive.push_back(this); }

void Canvas::OnDisable() { std::erase(sActive, this); }

void Canvas::OnLateUpdate() { Fit(); }

void Canvas::Fit() {
    if (world || Above()) return;
    const Ref<Camera> view = ViewCamera();
    if (!view) return;

    const Vec2 ratio = Screen::Size() / referenceSize;
    // On a screen of 1080 by 1920 and a reference of 1080 by 2400, the ratio is 1 and 0.8. A match
    // of 1 gives 1350 by 2400, and a match of 0 gives 1080 by 1920.
    const Vec2 size = Screen::Size() / (std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match));
    const Vec3 parentScale = node->Parent() ? node->Parent()->WorldScale() : Vec3(1);
    // The canvas height spans twice the camera's size in the world; dividing by the parent's scale
    // keeps that true under a scaled parent.
    const Vec3 scale = 2 * view->size / size.y / parentScale;
    const Vec3 position = view->node->Position() + view->node->Forward() * planeDistance;
    // Each of these makes the whole interface work out its places again, so only a change is set.
    if (node->Size() != glm::round(size)) node->SetSize(glm::round(size));
    if (node->LocalScale() != scale) node->SetLocalScale(scale);
    if (node->Rotation() != view->node->Rotation()) node->SetRotation(view->node->Rotation());
    if (node->Position() != position) node->SetPosition(position);
}

const Canvas* Canvas::Above() const { return node->Parent() ? node->Parent()->GetInParents<Canvas>().Get() : nullptr; }

const Canvas& Canvas::Root() const {
    const Canvas* above = Above();
    return above ? above->Root() : *this;
}

Sorting Canvas::EffectiveSorting() const { return overrideSorting || !Above() ? sorting : Above()->EffectiveSorting(); }

bool Canvas::DrawsItself() const {
    const Canvas* above = Above();
    // With the same sorting as the canvas above, a nested one needs no draw of its own.
    return !above || EffectiveSorting() != above->EffectiveSorting();
}

bool Canvas::Continues(const Node& child) {
    if (!child.IsActiveSelf()) return false;
    const Ref<Canvas> canvas = child.Get<Canvas>();
    // A disabled canvas hides its whole subtree, not just itself.
    return !canvas || (canvas->IsEnabled() && !canvas->DrawsItself());
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.camera) return root.camera;
    Ref<Camera> last;
    // No early exit: the last camera that matches wins.
    for (const Ref<Camera> each : Camera::All()) {
        if (each->layers.Has(root.world ? root.node->layer : Layer::UI)) last = each;
    }
    return last;
}

bool Canvas::IsSeenBy(const Camera& other) const { return DrawsItself() && ViewCamera().Get() == &other; }

CanvasState Canvas::StateAbove(const Camera& through) const {
    // Starts at the parent, because DrawSubtree enters the node itself; its modifiers would
    // otherwise count twice.
    return StateBelow(node->Parent(), {.camera = &through, .depthTest = Root().depthTest});
}

void Canvas::Draw(DrawList& list, const Camera& through) { DrawSubtree(list, *node, StateAbove(through)); }

Ref<Camera> CameraOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParents<Canvas>();
    return canvas ? canvas->ViewCamera() : nullptr;
}

Rect ScreenRect(const Node& node, const Rect& area, const Camera& camera) {
    const auto project = [&](float x, float y) { return Vec2(camera.WorldToScreen(node.ToWorld({x, y, 0}))); };
    const Vec2 far = area.Max();
    Vec2 min = project(area.x, area.y), max = min;
    // All four corners are needed, since a turned node can have its extremes at any of them.
    for (const Vec2& corner : {project(far.x, area.y), project(far.x, far.y), project(area.x, far.y)}) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(min, max);
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const Camera& camera) {
    const Ray ray = camera.ScreenRay(screenPoint);
    // Solves position + u * X + v * Y = origin + s * direction. The inverse yields u, v and -s, of
    // which the first two are the local point.
    const glm::mat3 axes(Vec3(node.WorldMatrix()[0]), Vec3(node.WorldMatrix()[1]), ray.direction);
    if (glm::determinant(axes) == 0) return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.origin - node.Position()));
}

}  // namespace lk
