/*
 * Walks what the cameras see, front to back, until a node takes the pointer. FindTarget tries the
 * cameras from last to first, and ProbeView keeps, of the canvases with a hit, the one drawn last.
 * Within a canvas, Probe asks the children from last to first before ProbeOwn judges the node
 * itself. A Finding holds either a target or the flag by which a hit on a decoration climbs to the
 * nearest handler.
 */
#include "engine/ui/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

namespace {

struct Finding {
    Node* target = nullptr;
    // The point is on a graphic that counts for the nearest handler above it.
    bool onDecoration = false;
};

Finding ProbeOwn(Node& node, Vec2 screenPoint, const Camera& camera, bool onDecoration) {
    const auto covers = [&](const Rect& area) {
        const std::optional<Vec2> point = ScreenToLocal(node, screenPoint, camera);
        return point && area.Contains(*point);
    };
    // A handler without graphics is hit by its rectangle; one enabled graphic with its raycast
    // target set to false turns that off.
    bool handles = false, rectCounts = true;
    for (Component* component : node.ComponentsView()) {
        handles |= dynamic_cast<PointerHandler*>(component) != nullptr;
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->IsEnabled()) continue;
        rectCounts &= graphic->IsRaycastTarget();
        if (!graphic->IsRaycastTarget() || !covers(graphic->Area())) continue;
        // The node becomes the target even without a handler, so nothing behind it is hit.
        if (graphic->StopsPointer()) return {&node};
        onDecoration = true;
    }
    if (handles && (onDecoration || (rectCounts && covers(node.LocalRect())))) return {&node};
    return {nullptr, onDecoration};
}

Finding Probe(Node& node, Vec2 screenPoint, const CanvasState& above) {
    const CanvasState state = above.Entering(node);
    const Ref<Canvas> canvas = node.Get<Canvas>();
    if (!state.takesPointer || (canvas && !canvas->takesPointer)) return {};
    if (state.clip && !state.clip->Contains(screenPoint)) return {};

    bool onDecoration = false;
    for (auto child = node.ChildrenView().rbegin(); child != node.ChildrenView().rend(); ++child) {
        if (!Canvas::Continues(**child)) continue;
        const Finding finding = Probe(**child, screenPoint, state);
        if (finding.target) return finding;
        // A later sibling's decoration must not be forgotten while earlier siblings are still
        // being probed.
        onDecoration |= finding.onDecoration;
    }
    return ProbeOwn(node, screenPoint, *state.camera, onDecoration);
}

// Ascends in the order of drawing: by sorting, from far to near, and then through the hierarchy.
auto DrawingRank(const Canvas& canvas, const Camera& camera) {
    // Distances of 5.0001 and 5.0002 both round to 5000 steps, so such canvases are ranked by the
    // hierarchy instead.
    constexpr float kSameDistance = 1e-3f;
    const float distance = glm::dot(canvas.node->Position() - camera.node->Position(), camera.node->Forward());
    std::vector<int> branch;
    // The root's index comes first, so a parent ranks below its descendants: {0, 2} < {0, 2, 1} <
    // {0, 3}.
    for (Ref<Node> node = canvas.node; node; node = node->Parent()) branch.insert(branch.begin(), node->SiblingIndex());
    return std::tuple(canvas.sorting, -std::lround(distance / kSameDistance), std::move(branch));
}

Node* ProbeView(const Camera& camera, Vec2 screenPoint, Ref<Node> scope) {
    Node* target = nullptr;
    const Canvas* topmost = nullptr;
    for (const Canvas* canvas : Canvas::All()) {
        if (!canvas->IsSeenBy(camera) || (scope && !canvas->node->IsInside(scope))) continue;
        Node* found = Probe(*canvas->node, screenPoint, canvas->StateAbove(camera)).target;
        if (!found || (topmost && DrawingRank(*canvas, camera) < DrawingRank(*topmost, camera))) continue;
        target = found;
        topmost = canvas;
    }
    return target;
}

}  // namespace

Ref<Node> FindTarget(Vec2 screenPoint, Ref<Node> scope) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (Node* target = ProbeView(**camera, screenPoint, scope)) return target;
    }
    return {};
}

}  // namespace lk
