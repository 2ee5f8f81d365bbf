/*
 * Copies the inherited state and lets the node's enabled modifiers change it in component order,
 * leaving the caller's state as it was.
 */
#include "engine/ui/canvas_state.h"

namespace lk {

CanvasState CanvasState::Entering(const Node& node) const {
    CanvasState state = *this;
    for (const Component* component : node.ComponentsView()) {
        const auto* modifier = dynamic_cast<const CanvasModifier*>(component);
        if (modifier && modifier->IsEnabled()) modifier->Modify(state);
    }
    return state;
}

}  // namespace lk
