/*
 * Looks up who belongs to which party and turns "#"-joined names from the level tables into ids.
 * _vipPapapaInfo is the one source for the pairs, and the lookup parses it on each call. Names
 * that match no PlayerId are dropped without a log entry.
 */
#include "game/restaurant/simulation/record/party.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/frame/util/values.h"

namespace lk {

namespace {

using enum PlayerId;

}  // namespace

PlayerIds GetPaPaPaVIPList(PlayerId id) {
    for (const std::string_view party : _vipPapapaInfo) {
        PlayerIds members = ParsePlayerIds(party);
        if (std::ranges::count(members, id) > 0) return members;
    }
    // A guest listed in no pair is a party of one, so the result is never empty and LeaderOf can
    // take its front.
    return {id};
}

PlayerIds GetCommonList() { return {Guest01, Guest02, Guest03, Guest04, Guest05, Guest06, Guest07, Guest08, Guest09}; }

PlayerIds GetVIPList() { return {VIP01, VIP02, VIP03, VIP04, VIP05, VIP06, VIP07}; }

PlayerIds GetRandomVipPlayerId(int count) {
    PlayerIds vips = GetVIPList();
    const int available = static_cast<int>(vips.size());
    if (count > available) Log::Error("随机VIP数量：{}大于VIP数量：{}", count, available);
    GameUtil::SortRandom(vips);
    // Asking for 10 logs an error and gives 7; a negative count gives none.
    vips.resize(std::clamp(count, 0, available));
    return vips;
}

std::optional<PlayerId> TryGetPlayerId(std::string_view name) { return ParseEnum<PlayerId>(name); }

PlayerIds ParsePlayerIds(std::string_view names) {
    PlayerIds ids;
    for (const std::string& name : Strings::Split(names, "#")) {
        if (const auto id = TryGetPlayerId(name)) ids.push_back(*id);
    }
    return ids;
}

PlayerIds GetPlayerIdListByString(std::string_view names) {
    PlayerIds ids;
    for (const PlayerId id : ParsePlayerIds(names)) {
        // Only leaders already kept are looked for, so order matters: "VIP02#VIP03" gives VIP02,
        // while "VIP03#VIP02" gives both.
        if (std::ranges::count(ids, LeaderOf(id)) == 0) ids.push_back(id);
    }
    return ids;
}

std::optional<PlayerId> FirstPlayerId(std::string_view names) {
    // Without a "#", find returns npos and substr takes the whole string, so a single name works
    // too.
    return TryGetPlayerId(names.substr(0, names.find('#')));
}

}  // namespace lk
