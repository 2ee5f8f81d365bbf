// Finds the topmost target of the interface at a screen point. docs/interface.md says what a target is.
#pragma once

#include "engine/scene/node.h"

namespace lk {

// With a `scope`, only the canvases inside that node count.
Ref<Node> FindTarget(Vec2 screenPoint, Ref<Node> scope = {});

}  // namespace lk
