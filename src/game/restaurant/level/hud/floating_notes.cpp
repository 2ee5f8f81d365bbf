/*
 * Places and times the floating notes: positions are corrected by comparing world rectangles, and
 * tips are shown as short-lived copies so that the hidden original can be used again.
 */
#include "game/restaurant/level/hud/floating_notes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

namespace {

// The margin is taken off in local units, before the corners are turned into world positions.
Rect WorldRect(const Node& node, float margin = 0) {
    const Rect local = node.LocalRect();
    return Rect::Between(Vec2(node.ToWorld({local.Min() + margin, 0})), Vec2(node.ToWorld({local.Max() - margin, 0})));
}

}  // namespace

Rect VisibleArea(const Node& note) { return WorldRect(*note.GetInParents<Canvas>()->Root().node); }

void KeepOnScreen(Ref<Node> note) {
    constexpr float kMargin = 16;
    // The layout must be settled before measuring, or the box would have its size from before the
    // latest change.
    Layout::RebuildOn(*note);
    const Rect screen = WorldRect(*note->GetInParents<Canvas>()->Root().node, kMargin);
    const Rect box = WorldRect(*note);
    // At most one term acts on an axis if the note fits: 5 units past the right edge give 0 +
    // (-5), a shift to the left.
    const Vec2 shift = glm::max(screen.Min() - box.Min(), 0.0f) + glm::min(screen.Max() - box.Max(), 0.0f);
    note->SetPosition(note->Position() + Vec3(shift, 0));
}

Ref<Node> ShowFadingTip(Ref<Node> tip, float rise) {
    constexpr float kReadingSeconds = 3, kFadeSeconds = 1;
    const Ref<Node> copy = tip->Clone(tip->Parent());
    copy->SetActive(true);
    GameUtil::DoFadeOutTxt(copy, kFadeSeconds, kReadingSeconds, rise, {copy, &Node::Destroy});
    return copy;
}

void ReplaceFadingTip(Ref<Node>& current, Ref<Node> tip, float rise) {
    if (current) current->DestroyNow();
    current = ShowFadingTip(tip, rise);
}

}  // namespace lk
