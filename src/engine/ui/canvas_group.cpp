/*
 * Passes a group's settings to its subtree: fading and pointer blocking travel down in the
 * CanvasState, while interactability is looked up on demand.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const Node& node) {
    const Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
    // Climbs to the root, so an inner group cannot lift an outer group's ban.
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Describe(Fields& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Modify(CanvasState& state) const {
    state.tint.a *= Clamp01(alpha);
    state.takesPointer &= blocksRaycasts;
}

}  // namespace lk
