// What the shopkeeper does on reaching a station.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Player;

// `clicked` is what the player tapped, and `spot` where she now stands.
void WorkStation(Player& shopkeeper, Ref<Node> clicked, Ref<Node> spot);

}  // namespace lk
