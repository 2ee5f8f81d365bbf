/*
 * Holds the groups still to come in a level as a list whose front enters next.
 * InitRandomGuestArray fills it from the level's row, AddNewGuest tops it up with guests who have
 * left, and TryGetGuest and RemoveGuest hand a group over in two steps. mCurAddGuestSumCount both
 * numbers the groups and measures how many of the level's total have been queued. The choice
 * between eating in and taking out runs through GetFoodType, which carries state from one call to
 * the next.
 */
#include "game/restaurant/simulation/record/guest_queue.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/util/values.h"

namespace lk {

namespace {

constexpr int kLevelTypeWithVip = 1;

bool Lists(const PlayerIds& ids, PlayerId id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void GuestQueue::InitRandomGuestArray(const GuestConfig& row) {
    const std::optional<PlayerId> vip = row.type == kLevelTypeWithVip ? FirstPlayerId(row.vip_id) : std::nullopt;
    PlayerIds common = GetCommonList();
    GameUtil::SortRandom(common);
    // The VIP party uses one of the level's places, and a common guest can stand in the queue only
    // once. With num 12 and a VIP, 11 is cut to the 9 common guests; the queue starts with 10
    // groups and AddNewGuest supplies the other 2 later.
    const int commonCount = std::clamp(row.num - (vip ? 1 : 0), 0, static_cast<int>(common.size()));

    mLevelGuestCount = row.num;
    takeOutNum = row.take_out_num;
    if (commonCount < takeOutNum) {
        Log::Error("[InitRandomGuestArray]外带客人数量：{} 大于了当前关卡普通客人数量：{}", takeOutNum, row.num);
        takeOutNum = commonCount;
    }

    _guest.clear();
    for (int i = 0; i < commonCount; ++i) _guest.push_back({.GuestIdList = {common[i]}});
    if (vip)
        _guest.push_back({.IsVip = true, .GuestIdList = GetPaPaPaVIPList(*vip), .GuestStatus = GuestStatus::HallFood});
    GameUtil::SortRandom(_guest);
    // Must follow the shuffle, which would move the party again, and precede the numbering, so
    // that the story party gets number 1.
    if (vip && row.IsStoryLevel()) ResetSpecailGuest(*vip);

    mCurAddGuestSumCount = 0;
    for (CGuest& group : _guest) group.GuestIndex = ++mCurAddGuestSumCount;
}

void GuestQueue::ResetSpecailGuest(PlayerId id) {
    const auto group = std::ranges::find_if(_guest, [id](const CGuest& each) { return Lists(each.GuestIdList, id); });
    // Moves the one group to the front and keeps the order of the rest: A B C with C chosen
    // becomes C A B.
    if (group != _guest.end()) std::rotate(_guest.begin(), group, group + 1);
}

PlayerIds GuestQueue::Available(PlayerIds ids, const PlayerIds& inScene) const {
    // A party can come again only once all of it has left.
    std::erase_if(ids, [&](PlayerId id) {
        const auto isAbout = [&](PlayerId member) { return Lists(inScene, member) || IsHaveInWillEnterGuest(member); };
        return std::ranges::any_of(GetPaPaPaVIPList(id), isAbout);
    });
    GameUtil::SortRandom(ids);
    return ids;
}

void GuestQueue::AddNewGuest(const PlayerIds& inScene) {
    if (!HasMoreToQueue()) return;
    for (const PlayerId id : Available(GetCommonList(), inScene)) {
        // Checked again for each guest, because every push raises the count.
        if (!HasMoreToQueue()) break;
        _guest.push_back({.GuestIndex = ++mCurAddGuestSumCount, .GuestIdList = {id}, .GuestStatus = GetFoodType(id)});
    }
}

std::optional<CGuest> GuestQueue::TryGetGuest() {
    if (_guest.empty()) return std::nullopt;
    CGuest& front = _guest.front();
    front.GuestStatus = GetFoodType(front.GuestIdList.front());
    return front;
}

void GuestQueue::RemoveGuest(const CGuest& group) {
    // Matches by number, as `group` is a copy and ReplaceMustVip may have changed the queued
    // group's guests since. Numbers here start at 1, so a tutorial group with 0 removes nothing.
    std::erase_if(_guest, [&](const CGuest& each) { return each.GuestIndex == group.GuestIndex; });
}

// An empty queue gives false, since all_of holds for no elements.
bool GuestQueue::IsHaveCommonGuest() const { return !std::ranges::all_of(_guest, &CGuest::IsVip); }

bool GuestQueue::IsHaveInWillEnterGuest(PlayerId id) const {
    return std::ranges::any_of(_guest, [id](const CGuest& group) { return Lists(group.GuestIdList, id); });
}

GuestStatus GuestQueue::GetFoodType(PlayerId id) {
    // The first decision is a coin toss; after that a take-out may only follow an eat-in. With
    // takeOutNum 2 and one used, a common guest after an eat-in takes out, the next eats in, and
    // from then on 2 < 2 fails and everyone eats in. A VIP always eats in, which leaves the turn
    // to the next guest.
    const bool isTakeOutsTurn = LastGuestFoodType == GuestStatus::None
                                    ? Random::Range(0, 100) >= 50
                                    : LastGuestFoodType == GuestStatus::HallFood && TakeOutFoodCount < takeOutNum;
    const bool takesOut = isTakeOutsTurn && !IsVip(id);
    if (takesOut) ++TakeOutFoodCount;
    return LastGuestFoodType = takesOut ? GuestStatus::TakeOutFood : GuestStatus::HallFood;
}

int GuestQueue::ReplaceMustVip(int count, const PlayerIds& inScene) {
    if (!IsHaveCommonGuest()) return 0;
    PlayerIds leaders = GetVIPList();
    // Companions are dropped so that a pair is offered once, under its leader; otherwise VIP02 and
    // VIP03 could each bring the same party.
    std::erase_if(leaders, [](PlayerId id) { return id != LeaderOf(id); });
    leaders = Available(leaders, inScene);

    int replaced = 0;
    for (CGuest& group : _guest) {
        // Stops at whichever runs out first: the cards, the free leaders or the common groups. A
        // replaced group keeps its place and number, and TryGetGuest later sets its eat-in status
        // anew.
        if (group.IsVip || replaced >= count || replaced >= std::ssize(leaders)) continue;
        group.GuestIdList = GetPaPaPaVIPList(leaders[replaced++]);
        group.IsVip = true;
    }
    return replaced;
}

CGuest GuestQueue::GetNewGuideCommonGuest() {
    const PlayerIds common = GetCommonList();
    return {.GuestIdList = {Random::Pick(common)}, .GuestStatus = GuestStatus::TakeOutFood};
}

CGuest GuestQueue::GetNewGuideVipGuest() {
    const PlayerIds leaders{PlayerId::VIP02, PlayerId::VIP05};
    return {.GuestIdList = GetPaPaPaVIPList(Random::Pick(leaders)), .GuestStatus = GuestStatus::HallFood};
}

}  // namespace lk
