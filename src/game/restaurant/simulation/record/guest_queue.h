// Who is still to come in a level, and whether they will eat in or take out.
#pragma once

#include <optional>

#include "game/restaurant/simulation/record/party.h"

namespace lk {

struct GuestConfig;

// One group of the queue: a common guest, or a VIP party.
struct CGuest {
    // Its number in the level, from 1. The tutorial's groups have 0.
    int GuestIndex = 0;
    bool IsVip = false;
    PlayerIds GuestIdList;
    lk::GuestStatus GuestStatus = lk::GuestStatus::None;
    // Kept for the record; orders are given as each guest comes in.
    std::vector<FoodTypeName> FoodTypeList;
};

class GuestQueue {
public:
    // Fills the queue for a level, with the story party, if there is one, in front.
    void InitRandomGuestArray(const GuestConfig& row);
    // There are only nine common guests, so those who have left come again until the level has had all its groups.
    void AddNewGuest(const PlayerIds& inScene);

    // The front group, which stays queued. Every call decides anew whether it eats in.
    std::optional<CGuest> TryGetGuest();
    void RemoveGuest(const CGuest& group);

    int GetNeedEnterGuestCount() const { return static_cast<int>(_guest.size()); }
    // Not all of the level's groups have been queued yet.
    bool HasMoreToQueue() const { return mCurAddGuestSumCount < mLevelGuestCount; }
    bool IsHaveCommonGuest() const;
    bool IsHaveInWillEnterGuest(PlayerId id) const;
    const std::vector<CGuest>& QueuedGuests() const { return _guest; }

    // Eat-in and take-out alternate from one decision to the next, until the level's take-outs are used up.
    GuestStatus GetFoodType(PlayerId id);

    // Turns up to `count` common groups into VIP parties that are not about, and answers how many.
    int ReplaceMustVip(int count, const PlayerIds& inScene);

    // The tutorial's two groups, which are never queued.
    static CGuest GetNewGuideCommonGuest();
    static CGuest GetNewGuideVipGuest();

private:
    void ResetSpecailGuest(PlayerId id);
    // Those who are neither in the scene nor queued, shuffled.
    PlayerIds Available(PlayerIds ids, const PlayerIds& inScene) const;

    std::vector<CGuest> _guest;
    int mLevelGuestCount = 0;
    int mCurAddGuestSumCount = 0;
    GuestStatus LastGuestFoodType = GuestStatus::None;
    int TakeOutFoodCount = 0;
    int takeOutNum = 9999;
};

}  // namespace lk
