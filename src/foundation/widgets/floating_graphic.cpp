/*
 * Moves a node along with the pointer in its parent's space. AdhereEdge picks the closest edge,
 * and SnapTo goes there a frame later and then raises that edge's event.
 */
#include "foundation/widgets/floating_graphic.h"

#include "engine/ui/canvas.h"

namespace lk {

LK_COMPONENT(FloatingGraphic);

void FloatingGraphic::Describe(Fields& f) { f("offset", offset); }

void FloatingGraphic::OnDrag(const PointerEvent& pointer) {
    if (!pointer.camera || !node->Parent()) return;
    const auto from = ScreenToLocal(*node->Parent(), pointer.position - pointer.delta, *pointer.camera);
    const auto to = ScreenToLocal(*node->Parent(), pointer.position, *pointer.camera);
    if (from && to) node->SetAnchoredPosition(node->AnchoredPosition() + *to - *from);
}

void FloatingGraphic::AdhereEdge() {
    if (!node->Parent()) return;
    const Vec2 at = node->AnchoredPosition(), half = node->Parent()->Size() / 2.0f;
    // In a parent of 800 by 600 without offsets, a node at (300, 100) is 100 from the right edge
    // and 200 from the top, so it goes to (400, 100). A tie goes to the left or right edge.
    const Vec2 side(at.x <= 0 ? offset.x - half.x : half.x + offset.z, at.y);
    const Vec2 end(at.x, at.y <= 0 ? offset.w - half.y : half.y + offset.y);
    if (glm::distance(at, side) <= glm::distance(at, end)) {
        Start(SnapTo(side, at.x <= 0 ? OnAdhereLeft : OnAdhereRight));
    } else {
        Start(SnapTo(end, at.y <= 0 ? OnAdhereDown : OnAdhereUp));
    }
}

Routine FloatingGraphic::SnapTo(Vec2 position, const Event<Ref<Node>>& onAdhere) {
    co_await NextFrame();
    node->SetAnchoredPosition(position);
    onAdhere.Raise(node);
}

}  // namespace lk
