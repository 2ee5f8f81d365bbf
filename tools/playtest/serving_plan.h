// How a sensible player runs the restaurant: the tray is filled with what has been ordered and then carried round,
// with no helper cards and no cooking in advance.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lk::playtest {

// The stations, guests, tables and tray slots that it would be useful to tap now, the most pressing first. A player who
// minds one guest at a time cooks only for the least patient one.
std::vector<Ref<Node>> ThingsWorthTapping(bool oneGuestAtATime = false);

}  // namespace lk::playtest
