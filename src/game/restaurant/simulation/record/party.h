// Who travels with whom. Two of the VIPs bring a companion; everyone else is a party of one.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/restaurant/simulation/kinds.h"

namespace lk {

using PlayerIds = std::vector<PlayerId>;

// The parties of more than one, their members joined by "#", leader first.
inline constexpr std::array<std::string_view, 2> _vipPapapaInfo{"VIP02#VIP03", "VIP05#VIP06"};

// The guest's party, leader first. The leader's order, patience and bill are the party's.
PlayerIds GetPaPaPaVIPList(PlayerId id);
inline PlayerId LeaderOf(PlayerId id) { return GetPaPaPaVIPList(id).front(); }
inline bool IsShowGuestBubble(PlayerId id) { return id == LeaderOf(id); }
inline bool HasCompanion(PlayerId id) { return GetPaPaPaVIPList(id).size() > 1; }

PlayerIds GetCommonList();
PlayerIds GetVIPList();
// Distinct VIPs in random order; all seven when more are asked for.
PlayerIds GetRandomVipPlayerId(int count);

// By the exact name.
std::optional<PlayerId> TryGetPlayerId(std::string_view name);
// Reads names joined by "#", and skips those that name nobody.
PlayerIds ParsePlayerIds(std::string_view names);
// The same, without those whose leader has been named before.
PlayerIds GetPlayerIdListByString(std::string_view names);
// None when the first of them names nobody.
std::optional<PlayerId> FirstPlayerId(std::string_view names);

}  // namespace lk
