// Gives a tool an immediate-mode surface over the whole screen.
#pragma once

#include "engine/scene/node.h"

namespace lk {

// Answers the overlay, a new child of `parent`. `draw` makes its ImGui calls once a tick.
Ref<Node> AddGuiOverlay(Ref<Node> parent, Action draw);

}  // namespace lk
