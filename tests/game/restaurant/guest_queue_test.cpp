/*
 * Checks how a queue of guest groups is filled, topped up and handed out, with no scene or screen
 * involved. QueueOf builds a queue from a handful of level fields, and the tests then pull groups
 * with TryGetGuest and compare their members, numbers and status. The tests of the story party and
 * of the alternating decisions reseed the random generator in a loop, so that what they expect
 * does not hang on one lucky draw.
 */
#include "game/restaurant/simulation/record/guest_queue.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/frame/config/level_tables.h"
#include "game/restaurant/simulation/record/party.h"

namespace lk {
namespace {

using enum PlayerId;

GuestQueue QueueOf(int groups, int takeOuts = 0, std::string vip = "", std::string story = "") {
    GuestQueue queue;
    queue.InitRandomGuestArray(
        {.num = groups, .type = vip.empty() ? 0 : 1, .vip_id = vip, .take_out_num = takeOuts, .vip_dialog = story});
    return queue;
}

TEST(Parties, VipsAreDistinctAndAPairIsNamedByItsFirstMember) {
    for (const int count : {0, 3, 7, 9}) {
        std::vector<PlayerId> vips = GetRandomVipPlayerId(count);
        // There are seven to be had, so asking for 9 yields 7.
        EXPECT_EQ(vips.size(), static_cast<size_t>(std::min(count, 7))) << count;
        std::ranges::sort(vips);
        EXPECT_EQ(std::ranges::adjacent_find(vips), vips.end());
        for (const PlayerId vip : vips) EXPECT_EQ(std::ranges::count(GetVIPList(), vip), 1);
    }
    using enum PlayerId;
    // VIP03 is dropped as the companion of the leading VIP02, Nobody as an unknown name, and the
    // last VIP02 as a repeat.
    EXPECT_EQ(GetPlayerIdListByString("VIP02#Guest01#VIP03#Nobody#VIP02"), (std::vector{VIP02, Guest01}));
    // Only the leader, named first, keeps the companion out.
    EXPECT_EQ(GetPlayerIdListByString("VIP03#VIP02#VIP03"), (std::vector{VIP03, VIP02}));
}

TEST(GuestQueue, TheStoryPartyComesFirstAndCountsAsOneGroup) {
    for (int seed = 0; seed < 10; ++seed) {
        Random::Seed(seed);
        GuestQueue queue = QueueOf(3, 2, "VIP02#VIP03", "Hello#Hello");
        // The pair fills one of the three places, not two.
        EXPECT_EQ(queue.GetNeedEnterGuestCount(), 3);
        const CGuest first = *queue.TryGetGuest();
        EXPECT_EQ(first.GuestIdList, (PlayerIds{VIP02, VIP03}));
        EXPECT_EQ(first.GuestIndex, 1);
        EXPECT_EQ(first.GuestStatus, GuestStatus::HallFood);
    }
}

TEST(GuestQueue, ALongLevelReusesOnlyGuestsWhoHaveLeft) {
    GuestQueue queue = QueueOf(12);
    // Nine of the twelve groups wait at first; the others come in through AddNewGuest.
    EXPECT_EQ(queue.GetNeedEnterGuestCount(), 9);

    PlayerIds inScene;
    int admitted = 0;
    // The comma operator tops the queue up before each check of the count, so the loop ends only
    // when nothing more was added.
    while (queue.AddNewGuest(inScene), queue.GetNeedEnterGuestCount() > 0) {
        const CGuest group = *queue.TryGetGuest();
        EXPECT_EQ(group.GuestIndex, ++admitted);
        EXPECT_EQ(std::ranges::count(inScene, group.GuestIdList.front()), 0);
        queue.RemoveGuest(group);
        inScene.push_back(group.GuestIdList.front());
        // The oldest leader leaves once a sixth has come in, which frees that guest to be drawn
        // again.
        if (inScene.size() > 5) inScene.erase(inScene.begin());
    }
    EXPECT_EQ(admitted, 12);
}

TEST(GuestQueue, DecisionsAlternateUntilTheTakeOutsAreUsedUp) {
    // Each letter starts the name of a status. With two take-outs the seed decides only who
    // begins; after the second T the rest are H.
    const std::set<std::string> possible{"THTHHH", "HTHTHH"};
    std::set<std::string> seen;
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        GuestQueue queue = QueueOf(5, 2);
        std::string decisions;
        for (int i = 0; i < 6; ++i) decisions += EnumName(queue.TryGetGuest()->GuestStatus).front();
        seen.insert(decisions);
    }
    EXPECT_EQ(seen, possible);
}

TEST(GuestQueue, EachMustVipCardReplacesAGroupOfItsOwn) {
    GuestQueue queue = QueueOf(2);
    // A companion who is still on the way out keeps its party from coming again.
    const PlayerIds inScene{VIP01, VIP03, VIP04};
    // One of the two groups is replaced here. The next call asks for three but finds a single
    // group left, and the last finds none, even with an empty scene.
    EXPECT_EQ(queue.ReplaceMustVip(1, inScene), 1);
    EXPECT_EQ(queue.ReplaceMustVip(3, inScene), 1);
    EXPECT_EQ(queue.ReplaceMustVip(1, {}), 0);

    std::set<PlayerIds> parties;
    for (const CGuest& group : queue.QueuedGuests()) parties.insert(group.GuestIdList);
    EXPECT_EQ(parties, (std::set<PlayerIds>{{VIP05, VIP06}, {VIP07}}));
    // With the whole VIP list in the scene there is nobody to put in.
    EXPECT_EQ(QueueOf(2).ReplaceMustVip(1, GetVIPList()), 0);
}

}  // namespace
}  // namespace lk
