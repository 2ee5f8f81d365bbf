/*
 * Narrows the subtree's clip to this node's screen rectangle, so nested clips can only shrink it.
 */
#include "engine/ui/rect_clip.h"

#include "engine/ui/canvas.h"

namespace lk {

LK_COMPONENT(RectClip);

void RectClip::Modify(CanvasState& state) const {
    const Rect own = ScreenRect(*node, node->LocalRect(), *state.camera);
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

}  // namespace lk
