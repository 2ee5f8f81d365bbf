// What a player could see and tap at this moment.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace lk::playtest {

struct ScreenObject {
    Ref<Node> node;
    // In screen points.
    Rect rect;
    std::string text;
    // A tap at its centre reaches it.
    bool tappable = false;
};

// Each active node that is drawn or can be tapped, in the order of the hierarchy.
std::vector<ScreenObject> ScreenObjects();

// It would answer a tap if nothing covered it. Far cheaper to ask than Inspect.
bool TakesTaps(const Node& node);

// None for a node that is inactive, off the screen, or neither drawn nor a target of taps.
std::optional<ScreenObject> Inspect(Ref<Node> node);

}  // namespace lk::playtest
