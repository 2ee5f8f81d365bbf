// What the notes that float over the restaurant have in common: tips, hints and speech.
#pragma once

#include "engine/scene/node.h"

namespace lk {

// Moves a node of the interface just far enough for all of it to be seen.
void KeepOnScreen(Ref<Node> note);
// The part of the world that the canvas of a node of the interface shows.
Rect VisibleArea(const Node& note);

// Shows a copy of a hidden tip, which fades and destroys itself after a few seconds.
Ref<Node> ShowFadingTip(Ref<Node> tip, float rise);
// The same in the place of `current`, the copy that was shown last.
void ReplaceFadingTip(Ref<Node>& current, Ref<Node> tip, float rise);

}  // namespace lk
