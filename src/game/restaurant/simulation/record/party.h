// Who travels with whom. Two of the VIPs bring a companion; everyone else is a party of one.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/restaurant/simulation/kinds.h"

namespace lk {

using PlayerIds = std::vector<PlayerId>;

// The guest's party, leader first. The leader's order, patience and bill are the party's.
PlayerIds GetPaPaPaVIPList(PlayerId id);
inline PlayerId LeaderOf(PlayerId id) { return GetPaPaPaVIPList(id).front(); }

PlayerIds GetCommonList();
PlayerIds GetVIPList();
// Distinct VIPs in random order; all seven when more are asked for.
PlayerIds GetRandomVipPlayerId(int count);

// Reads names joined by "#", and skips those that name nobody.
PlayerIds ParsePlayerIds(std::string_view names);
// None when the first of them names nobody.
std::optional<PlayerId> FirstPlayerId(std::string_view names);

}  // namespace lk
