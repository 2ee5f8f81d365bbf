// The restaurant's rules, tried in the real scene on levels that are cut to fit each case.

#include <set>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/input/custom_event_trigger_listener.h"
#include "game/frame/sound/sound_utils.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/device.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bbq.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "game/restaurant/simulation/views/bill.h"
#include "game/restaurant/simulation/views/food_base.h"
#include "game/restaurant/simulation/views/waste.h"
#include "game/restaurant/simulation/views/white_light_manager.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"
#include "game/restaurant/simulation/walking/player_controller.h"
#include "game/restaurant/simulation/walking/room.h"
#include "play/play_test.h"
#include "support/log_lines.h"

namespace lk {
namespace {

using GuestManager::Actors;
using GuestManager::Record;
using GuestManager::Shopkeeper;
using playtest::Driver;
using enum FoodTypeName;

// Plays the restaurant in its real scene, on one level whose table row is rewritten to fit the
// case. A test typically calls OpenLevel, waits with AwaitOrder until the story party sits with
// its order, then acts by taps or directly on the level's record and steps the game until the
// result shows. The record, the HUD and the table row are shared by the helpers and the running
// scene, so the order counts: the row is changed before the guest list is built from it, and
// nothing moves between two steps. The last tests compare walks with the way that the grid gives.
constexpr int kLevel = 2;

// A story level that only the Princess and her General ever enter, by default for tea and a bun.
GuestConfig& OpenLevel(Driver& game, const char* order = "Tea#Bun01") {
    // With nothing left to buy, no shop opens before play.
    UpgradeData::instance().InitDefaults();
    for (const char* item : UpgradeData::UpgradeList) {
        // The tray is filled up at 3 and the other items at kTopFoodLevel. An item left below its
        // top could still be bought, and its shop would then stand before the play that the tests
        // wait for.
        UpgradeData::instance().SetUpgradwLockLevel(item, std::string_view(item) == "Tray" ? 3 : kTopFoodLevel);
    }
    MainData::instance().LevelLock = kLevel;
    // What follows writes to the level's record and its page, which are there only once the scene
    // has come up.
    game.StepUntil([] { return bool(ChefDataManager::Instance); });
    // The row is edited in place in the shared table, so the running level reads the new values.
    // The returned reference lets a test cut the row further, as with MaxBleed. A change to the
    // number of groups also needs a new call of InitRandomGuestArray.
    auto& row = const_cast<GuestConfig&>(GuestConfigByte::At(kLevel));
    row.vip_id = "VIP02#VIP03";
    row.plot_food = order;
    // So long an interval keeps ordinary guests from coming in by themselves during a test.
    row.GuestTime = 9999;
    // The page has read the interval already.
    Scenes::FindFirst<lk::P001>()->EnterGuestTime = row.GuestTime;
    Record().level = kLevel;
    // Built again because the list must follow the level and the row as they have just been set.
    Record().InitRandomGuestArray();
    return row;
}

// Looked up afresh at each call, so the result is empty before the guest comes in and again once
// the restaurant has forgotten it. A test that follows a guest out of the door keeps its own Ref
// instead, which turns empty when the actor itself is gone.
Ref<Player> Leader() { return Actors().GetPlayer(PlayerId::VIP02); }
Ref<Player> Companion() { return Actors().GetPlayer(PlayerId::VIP03); }

bool AwaitOrder(Driver& game) {
    // The leader is tested first, since nobody is there to ask until the party has come in.
    // Waiting for the companion too matters to tests that move, serve or reseat it: the bubble
    // alone says nothing about its walk.
    return game.StepUntil([] { return Leader() && !Leader()->IsHideBubble() && Companion()->HasArrived(); }, 60);
}

// Puts the food straight on the tray, without a station or a walk, so a test decides the moment at
// which an order can be met.
void PutOnTray(FoodTypeName food) { ChefUI::Instance->AddFood2UI(food, Vec3(0)); }

// The game seconds until the second steamer's batch reaches the phase.
double SecondsUntil(Driver& game, SteamingOrBakingFoodStatus phase) {
    // Time is counted from the call, so two calls in a row measure two successive phases, the
    // second from the moment the first one ended. The outcome of the wait is not passed on;
    // callers judge by the number of seconds.
    const double start = game.Elapsed();
    game.StepUntil([=] { return Record().GetFoodStatus(Bun02) == phase; });
    return game.Elapsed() - start;
}

// Brings in a single guest who orders one sugar, past the level's own queue and into the room that
// is passed in. The 0.6 s are for the admission to create the actor, which is then still on its
// way. Callers dereference the room they look up, so it has to be free at that moment.
Ref<Player> LetIn(Driver& game, PlayerId id, const GuestManager::Placement& room, GuestStatus status) {
    const CGuest group{.GuestIdList = {id}, .GuestStatus = status};
    Record().Start(GuestManager::Admit(group, room, Node::FindActive("GameView")->FindDeep("startPos1"),
                                       [](Player&) { return Foods{Sugar}; }));
    game.Step(0.6f);
    return Actors().GetPlayer(id);
}

using Simulation = PlayTest;

// Follows one party from its order to the cleared table. Food is handed over piece by piece, but
// eating, paying and leaving the seats are steps that the party takes together.
TEST_F(Simulation, APartyIsServedFoodByFoodEatsPaysAndLeavesDishes) {
    Launch([](Driver& game) {
        OpenLevel(game);
        // An outfit may be worth more than the meal itself.
        PrefStoreEx::SetFloat(PrefKeys::kDressEndBuffRatio, 1.25f);
        // The wall's level is what should make the decoration bonus more than zero further down.
        UpgradeData::instance().SetUpgradwLockLevel("Wall", 3);
        ASSERT_TRUE(AwaitOrder(game));
        // Starts to listen only now, so the counts below cover the meal and not the party's
        // arrival.
        const LogLines log;

        // The order names Bun01, and a bun from the other steamer meets it: afterwards only the
        // tea is left on the list.
        PutOnTray(Bun02);
        game.TapOn("Table02");
        ASSERT_TRUE(game.StepUntil([] { return Leader()->_mFoodList == Foods{Tea}; }));
        game.Step(3);
        // Three seconds after the bun the party still waits, as nobody eats before the whole order
        // is there.
        EXPECT_EQ(Leader()->mGuestStatus, GuestStatus::HallFood);
        PutOnTray(Tea);
        // There is no second tap. The shopkeeper still stands at the table, so the tea goes over
        // as soon as it is on the tray.
        ASSERT_TRUE(game.StepUntil([] { return Companion()->mGuestStatus == GuestStatus::EatFood; }));

        // The companion ends its meal early by hand. The leader is still eating and keeps its
        // seat.
        Companion()->FinishMeal();
        game.Step(1);
        EXPECT_TRUE(Record().IsInTablePos(Leader())) << "the leader is still eating";

        ASSERT_TRUE(game.StepUntil([] { return Leader()->currentstate == PlayerState::CheckOut; }));
        EXPECT_TRUE(Record().IsInTablePos(Companion()));
        // The meal's trace: only the leader, who shows the party's bubble, leaves the dishes.
        for (const char* step : {",PlayAnimation:aniHappy", ",PlayAnimation:aniEat  end",
                                 ",GetTablePlayerInRegionPos:Table02", ",AddDirty2Table end", ",mGuestStatus:CheckOut"})
            EXPECT_EQ(log.Count(std::string("VIP02") + step), 1) << step;
        EXPECT_EQ(log.Count("VIP03,mGuestStatus:CheckOut"), 1);
        EXPECT_EQ(log.Count("VIP03,AddDirty2Table"), 0);
        game.TapOn("Abacus");
        ASSERT_TRUE(game.StepUntil([] { return !Leader() && !Companion(); }));

        const int price = UpgradelItemsConfigByte::At("Tea_5").prc + UpgradelItemsConfigByte::At("Bun_5").prc;
        // The cast cuts off the fraction. With a price of 41 and a ratio of 10, 4.1 becomes a
        // bonus of 4.
        const int decorationBonus =
            static_cast<int>(static_cast<float>(price) * GuestManager::GetDecorateRatio() / 100);
        EXPECT_GT(decorationBonus, 0);
        // The meal's price, a quarter more than that again for the outfit's 1.25, and the
        // decoration. With a price of 41 these are 41, 41 * 5 / 4 = 51 in whole numbers, and the
        // bonus of 4 from above: 96 coins.
        EXPECT_EQ(Record().mCurLevelAddCoin, price + price * 5 / 4 + decorationBonus);
        EXPECT_EQ(Record().mCurLevelPearl, 2);
        EXPECT_EQ(ChefUI::Instance->mCompelteGuestCount, 1);

        // The guests have gone but their dishes hold the table. It is free for two again only
        // after the tap that clears it.
        EXPECT_FALSE(Record().IsTableEmpty(2));
        game.TapOn("Table02");
        EXPECT_TRUE(game.StepUntil([] { return Record().IsTableEmpty(2).has_value(); }));
    });
}

// One tea on the tray is not a whole order of two: it goes alone, and the party eats once the second has come.
TEST_F(Simulation, AFoodOrderedTwiceIsServedTwice) {
    Launch([](Driver& game) {
        OpenLevel(game, "Tea#Tea");
        ASSERT_TRUE(AwaitOrder(game));
        PutOnTray(Tea);
        // The check counts pieces and not kinds, so one tea does not stand for both.
        EXPECT_FALSE(ChefUI::Instance->IsHaveAllFood({Tea, Tea}));
        game.TapOn("Table02");
        ASSERT_TRUE(game.StepUntil([] { return Leader()->_mFoodList == Foods{Tea}; }));
        game.Step(2);
        PutOnTray(Tea);
        EXPECT_TRUE(game.StepUntil([] { return Companion()->mGuestStatus == GuestStatus::EatFood; }));
        EXPECT_TRUE(Leader()->_mFoodList.empty());
    });
}

// On the last plate, a stand, the pastry sits further forward, at a table and on the tray.
TEST_F(Simulation, APastrySitsForwardOnTheLastPlate) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // 4 is the last level with the usual position and 5 the stand, so the two rounds lie on
        // either side of the change.
        for (const int plate : {4, 5}) {
            UpgradeData::instance().SetUpgradwLockLevel("Plate", plate);
            const Ref<Node> onTable = GuestManager::CreateFood(Pastry, Node::FindActive("GameView"));
            PutOnTray(Pastry);
            game.Step(0.5f);
            const Ref<Node> onTray = Node::FindActive("Pastry_ui");
            ASSERT_TRUE(onTable && onTray);
            const bool forward = plate == 5;
            // At the table only the depth changes, from -0.04 to -0.16. On the tray the pastry
            // also sinks, from -12 to -14.
            EXPECT_EQ(onTable->FindDeep("pastry")->LocalPosition(),
                      forward ? Vec3(0, -0.12f, -0.16f) : Vec3(0, -0.12f, -0.04f));
            EXPECT_EQ(onTray->FindDeep("pastry")->LocalPosition(), forward ? Vec3(0, -14, -0.16f) : Vec3(0, -12, 0));
            // Both pieces must be gone before the next round, or the search for Pastry_ui could
            // find the one that was made with the earlier plate.
            onTable->Destroy();
            ChefUI::Instance->RemoveFoodFromUI(Pastry, false);
            game.Step(1);
        }
    });
}

// The whole order reaches the tray after patience has run out, with the shopkeeper already at the
// table. Nothing is handed over, and the party leaves without paying.
TEST_F(Simulation, APartyThatHasLostPatienceIsNotServed) {
    Launch([](Driver& game) {
        // The row is cut before the party comes in, so that it starts with this short patience.
        OpenLevel(game).MaxBleed = 8;
        ASSERT_TRUE(AwaitOrder(game));
        // She goes there with an empty tray. Once she stands at the table, food on the tray would
        // go over without another tap, as it does for a party that still has patience.
        game.TapOn("Table02");
        ASSERT_TRUE(game.StepUntil([] { return Leader()->IsCompleteGuest; }));
        PutOnTray(Tea);
        PutOnTray(Bun01);

        EXPECT_TRUE(game.StepUntil([] { return Actors().GetAllGuestPlayersCount() == 0; }));
        EXPECT_EQ(ChefUI::Instance->TrayFoods().size(), 2u);
        // The two guests count as one group that was lost.
        EXPECT_EQ(Record().TimeOutGuestCount, 1);
        EXPECT_EQ(Record().mCurLevelAddCoin, 0);
    });
}

TEST_F(Simulation, APairNeverWalksThroughEachOtherOnTheSettee) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(game.StepUntil([] { return Leader() && Record().IsInTablePos(Leader()); }, 60));
        float closest = 9;
        const auto watch = [&](auto isDone) {
            return game.StepUntil([&] {
                // Looks only while one of the two has arrived and the other has not, which is when
                // one has to get past the other's place. When both walk or both sit, their
                // distance is not measured.
                if (Leader()->HasArrived() != Companion()->HasArrived()) {
                    closest =
                        std::min(closest, glm::distance(Leader()->node->Position(), Companion()->node->Position()));
                }
                return isDone();
            });
        };
        ASSERT_TRUE(watch([] { return Leader()->HasArrived() && Companion()->HasArrived(); }));
        // Set by hand to skip the meal, so that the way out of the settee is watched like the way
        // in.
        Leader()->mGuestStatus = GuestStatus::CheckOut;
        ASSERT_TRUE(watch([] { return Leader()->currentstate == PlayerState::CheckOut; }));
        EXPECT_GT(closest, 0.5f);
    });
}

// A meal is over once more than 13 whole seconds of the wall clock have passed, even if its animations have not ended
// it: time away from the game counts. The party is then ready to pay, the leader's table is dirty and its patience
// full, and nothing is told of it.
TEST_F(Simulation, AMealIsOverAfterThirteenWholeSecondsOfTheClock) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // The whole order is on the tray before the tap, so that one visit serves it and the meal
        // can begin.
        for (const FoodTypeName food : Leader()->_mFoodList) PutOnTray(food);
        game.TapOn("Table02");
        ASSERT_TRUE(game.StepUntil([] { return Leader()->mGuestStatus == GuestStatus::EatFood; }));
        // Counts the calls of OnEatFood, which have to stay at none when the clock ends the meal.
        int told = 0;
        Leader()->OnEatFood.Add(Leader(), [&] { ++told; });
        // Moves the start of the meal back instead of waiting. Both guests are moved, as the party
        // is meant to finish together.
        const auto beganToEat = [](std::int64_t secondsAgo) {
            for (const Ref<Player> guest : {Leader(), Companion()}) {
                guest->mStartEatFoodTime = GameUtil::GetTimeStampL() - secondsAgo;
            }
        };

        // The clock's seconds are rounded, so the next 0.2 s stay within one of them once it has just turned.
        const std::int64_t second = GameUtil::GetTimeStampL();
        ASSERT_TRUE(game.StepUntil([second] { return GameUtil::GetTimeStampL() != second; }));
        // The limit is passed only by more than 13 seconds. A start 13 seconds ago leaves the
        // party eating, and one 14 seconds ago ends the meal.
        beganToEat(13);
        game.Step(0.2f);
        EXPECT_EQ(Leader()->mGuestStatus, GuestStatus::EatFood);
        EXPECT_FALSE(Record().IsTableDirty(PlayerInRegion::Table02));

        beganToEat(14);
        game.Step(0.2f);
        EXPECT_EQ(Leader()->mGuestStatus, GuestStatus::CheckOut);
        EXPECT_EQ(Companion()->mGuestStatus, GuestStatus::CheckOut);
        // Right after the change the leader still belongs to its table, which is already dirty.
        // The walk to the counter comes later.
        EXPECT_EQ(Leader()->mPlayerInRegion, PlayerInRegion::Table02);
        EXPECT_TRUE(Record().IsTableDirty(PlayerInRegion::Table02));
        EXPECT_EQ(told, 0);
        ASSERT_TRUE(game.StepUntil([] { return Record().IsInCheckOutPos(Leader()); }));
    });
}

// The guest is given the status of one who eats in while it stands in the waiting place. With its
// patience gone it stays there, and once the flag is cleared it gets a table, so the flag alone
// held it back.
TEST_F(Simulation, AGuestWhoHasLostPatienceWhileWaitingIsNotSeated) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const auto guest = LetIn(game, PlayerId::Guest01, *GuestManager::RoomToWait(1), GuestStatus::None);
        guest->mGuestStatus = GuestStatus::HallFood;
        guest->IsCompleteGuest = true;
        game.Step(1);
        EXPECT_TRUE(Record().IsInWaitPos(guest));
        guest->IsCompleteGuest = false;
        game.Step(1);
        EXPECT_TRUE(Record().IsInTablePos(guest));
    });
}

Routine AdmitAndLook(Ref<Node> entrance, Ref<Button> card, std::optional<bool>* isEnabled) {
    // The look is part of the routine and so falls directly after the admission has ended. A test
    // that looked from outside could do so only between steps, when the card might have changed.
    // The pointer must stay valid until the routine has written to it, which is why callers wait
    // for the value.
    co_await GuestManager::EnterRandomGuest(entrance);
    *isEnabled = card->interactable;
}

// The MustVIP card is judged while the entering group is still queued: after the last group it greys only at the next
// attempt to let someone in.
TEST_F(Simulation, TheMustVipCardGreysAtTheAttemptAfterTheLastGroup) {
    Launch([](Driver& game) {
        GuestConfig& row = OpenLevel(game);
        // Two groups in all, none of which takes food out. Once the story party has come in, one
        // is left.
        row.num = 2;
        row.take_out_num = 0;
        // OpenLevel has already built the list from the row as it was, so it is built again from
        // the shorter one.
        Record().InitRandomGuestArray();
        ASSERT_TRUE(AwaitOrder(game));
        ASSERT_EQ(Record().GetNeedEnterGuestCount(), 1);
        CardManager::Instance().AddToolCard("MustVIP", 1);
        const Ref<Button> card = ChefUI::Instance->node->FindDeep("CallVIP")->Get<Button>();
        const Ref<Node> entrance = Node::FindActive("GameView")->FindDeep("startPos1");

        // Empty means that the routine has not looked yet, which a plain bool could not tell from
        // a grey card.
        std::optional<bool> isEnabled;
        Record().Start(AdmitAndLook(entrance, card, &isEnabled));
        ASSERT_TRUE(game.StepUntil([&] { return isEnabled.has_value(); }));
        EXPECT_EQ(Record().GetNeedEnterGuestCount(), 0);
        EXPECT_TRUE(Record().IsInTablePos(Actors().GetAllGuestPlayers().back()));
        // The queue is empty by now, yet the card was judged before the group had left it. The
        // second attempt admits nobody and finds the card grey.
        EXPECT_TRUE(*isEnabled);

        isEnabled.reset();
        Record().Start(AdmitAndLook(entrance, card, &isEnabled));
        ASSERT_TRUE(game.StepUntil([&] { return isEnabled.has_value(); }));
        EXPECT_FALSE(*isEnabled);
    });
}

// A guest on its way to a table whose food the shopkeeper does not carry shakes its head there too, and walks on.
TEST_F(Simulation, AGuestStillOnItsWayShakesItsHeadAtAnEmptyTray) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // Sends the shopkeeper to the table with nothing on the tray, so that she is there before
        // the guest.
        game.TapOn("Table01");
        ASSERT_TRUE(game.StepUntil([] { return Shopkeeper()->HasArrived(); }));
        const auto eatsIn = GuestStatus::HallFood;
        const Ref<Player> guest = LetIn(game, PlayerId::Guest01, *GuestManager::RoomFor(eatsIn, 1), eatsIn);
        ASSERT_FALSE(guest->HasArrived());
        // The seat belongs to the guest from its admission, long before it sits down. That is how
        // the shopkeeper's arrival can concern someone who is still walking.
        ASSERT_TRUE(Record().IsInTablePos(guest));

        // Repeats the arrival without another walk, which would take time in which the guest could
        // reach its seat.
        Shopkeeper()->ArriveAgain(ToDestinationState::EnterManagerTable01);
        EXPECT_EQ(guest->node->GetInChildren<Animator>()->CurrentClipName(), "aniHeadShake");
        EXPECT_TRUE(game.StepUntil([&] { return guest->HasArrived(); }, 30));
    });
}

// One guest takes a table and another a waiting place while the story is still being told, so the
// party finds no room when the story ends. It must then keep trying and not be lost.
TEST_F(Simulation, AStoryPartyWithoutRoomTakesTheFirstThatComesFree) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(game.StepUntil(GuestManager::IsStory));
        const auto eatsIn = GuestStatus::HallFood;
        const auto atTable = LetIn(game, PlayerId::Guest01, *GuestManager::RoomFor(eatsIn, 2), eatsIn);
        LetIn(game, PlayerId::Guest02, *GuestManager::RoomToWait(1), GuestStatus::None);

        ASSERT_TRUE(game.StepUntil([] { return !GuestManager::IsStory(); }, 60));
        game.Step(2);
        EXPECT_FALSE(Record().IsInTablePos(Leader()));
        // Only the place in the record is given up here, and that is enough for the party to sit
        // down and order.
        Record().RemovePlayerFromPos(atTable);
        EXPECT_TRUE(AwaitOrder(game));
    });
}

// The wish is one level above the present one: with sugar at level 2 the guest asks for level 3.
// Until that is reached it goes away unserved and counts as lost, and afterwards it has no wish
// left.
TEST_F(Simulation, TheSpecialGuestIsSentAwayAndItsWishIsRemembered) {
    Launch([](Driver& game) {
        GuestConfig& row = OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        row.SpecialFood = "Sugar";
        UpgradeData::instance().SetUpgradwLockLevel("Sugar", 2);
        EXPECT_EQ(OrderBook::GetSpecailFood(row), Sugar);
        EXPECT_EQ(GuestManager::GetSpecialGuestKey().level, 3);

        const auto takesOut = GuestStatus::TakeOutFood;
        const auto guest = LetIn(game, PlayerId::Guest01, *GuestManager::RoomFor(takesOut, 1), takesOut);
        // Marks the guest by hand, as it was let in directly and not chosen by the order book.
        guest->IsSpecialFood = true;
        PutOnTray(Sugar);
        ASSERT_TRUE(game.StepUntil([&] { return guest->HasArrived(); }));
        const LogLines log;
        game.TapOn("Guest01/overlay/click_box");
        EXPECT_EQ(log.CountWhole("SeatDown"), 1) << "a tap tells the state of whom it reached";
        EXPECT_TRUE(game.StepUntil([&] { return !guest; }));
        // Sugar was on the tray all the time. It is refused because of its level and stays where
        // it is.
        EXPECT_TRUE(ChefUI::Instance->IsHaveFood(Sugar));
        EXPECT_EQ(Record().TimeOutGuestCount, 1);

        // Level 3 meets the wish of level 3, so there is no special food and the key names no
        // item.
        UpgradeData::instance().SetUpgradwLockLevel("Sugar", 3);
        EXPECT_EQ(OrderBook::GetSpecailFood(row), None);
        EXPECT_EQ(GuestManager::GetSpecialGuestKey().item, "");
    });
}

// A remembered wish is taken as it was saved: 0 is met by any level and is never asked again, and a wish above the
// top level keeps the guest coming while a next upgrade exists.
TEST_F(Simulation, TheSpecialGuestsWishIsReadAsSaved) {
    struct Case {
        int saved;
        FoodTypeName offered;
        int demanded;
    };
    // Sugar is at level 2. A saved 0 is already met, so nothing is offered and the level is given
    // as -1. A saved 4 or 9 lies above 2 and is demanded as it stands, even where no such level
    // can be bought.
    const Case cases[] = {{0, None, -1}, {4, Sugar, 4}, {9, Sugar, 9}};
    Launch([&](Driver& game) {
        GuestConfig& row = OpenLevel(game);
        row.SpecialFood = "Sugar";
        UpgradeData::instance().SetUpgradwLockLevel("Sugar", 2);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.saved);
            PrefStoreEx::SetInt("SpecailFood_Sugar", c.saved);
            EXPECT_EQ(OrderBook::GetSpecailFood(row), c.offered);
            EXPECT_EQ(PrefStoreEx::GetInt("SpecailFood_Sugar", -1), c.saved) << "a saved wish is never rewritten";
            EXPECT_EQ(GuestManager::GetSpecialGuestKey().level, c.demanded);
        }
    });
}
// A floating text ends its own piece and leaves the view under GameUI: the amounts go, a note hides the view, and the
// special tip and a star fly as copies.
TEST_F(Simulation, AFloatingTextLeavesItsViewBehind) {
    Launch([](Driver& game) {
        OpenLevel(game);
        const Ref<Node> anchor = GameUtil::FindSceneNode("special_tip_pos");
        // One view for each kind of text, so that what one of them leaves behind cannot be taken
        // for another's.
        const Ref<Bill> amounts = Bill::Create(), note = Bill::Create(), tip = Bill::Create(), star = Bill::Create();
        amounts->ShowText(Vec3(0), 5, 1, 1, 1);
        note->ShowUpgradeTxt();
        tip->ShowSpecialTip(anchor);
        bool landed = false;
        star->ShowStarTxt(1, 0, Vec3(0), {star->node, [&] { landed = true; }});
        // Long enough for all four to end. The check that the views are still there comes first,
        // as the later ones look inside them.
        game.Step(5);
        EXPECT_TRUE(landed);
        for (const Ref<Bill> bill : {amounts, note, tip, star}) ASSERT_TRUE(bill);
        EXPECT_FALSE(amounts->node->Find("Text"));
        EXPECT_FALSE(amounts->node->Parent()->Find("Text")) << "the amounts rise under GameUI, and go";
        EXPECT_FALSE(note->node->IsActive());
        EXPECT_FALSE(tip->node->Find("special_tip")->IsActive());
        // Exactly one: the original stays under its own view, so a count of two would mean a
        // second copy, and none would mean that the copy had been removed.
        const auto tips = std::ranges::count_if(anchor->Parent()->Children(),
                                                [](Ref<Node> child) { return child->name == "special_tip"; });
        EXPECT_EQ(tips, 1) << "the tip's copy stays by its anchor";
        EXPECT_FALSE(star->node->Find("star")->IsActive()) << "the star itself never moves";
    });
}

// Only words fade: each faded text ends transparent, and nothing around it is faded as a whole. Amounts and pearls
// fly under GameUI.
TEST_F(Simulation, AFloatingTextFadesItsWordsAlone) {
    Launch([](Driver& game) {
        OpenLevel(game);
        const Ref<Node> anchor = GameUtil::FindSceneNode("special_tip_pos");
        const Ref<Bill> tip = Bill::Create(), note = Bill::Create(), star = Bill::Create(), amounts = Bill::Create();
        tip->ShowSpecialTip(anchor);
        note->ShowNewFoodTxt();
        star->ShowStarTxt(2, 0, Vec3(0), {});
        amounts->ShowText(Vec3(0), 5, 0, 0, 0);
        amounts->ShowPearl(Vec3(0), Vec3(0));
        const Ref<Node> interface = Node::FindActive("GameUI");
        EXPECT_TRUE(interface->Find("pearl")) << "a pearl flies under GameUI";
        // Kept while it flies, since the line goes when it ends. At 2.9 s it is almost transparent
        // but still there to be asked.
        const Ref<Node> line = interface->Find("Text/bill");
        ASSERT_TRUE(line);
        game.Step(2.9f);
        EXPECT_LT(line->GetInChildren<Label>()->Alpha(), 0.2f);
        EXPECT_FALSE(line->Get<CanvasGroup>()) << "a line's icon goes with its line";
        game.Step(2);
        // The copy beside the anchor is the one that fades. The original under the view is only
        // hidden.
        const Ref<Node> copy = anchor->Parent()->Find("special_tip");
        for (const Ref<Node> text : {copy, note->node->Find("newfood_txt"), star->node->Find("get_star02")}) {
            SCOPED_TRACE(text->name);
            EXPECT_EQ(text->Get<Label>()->Alpha(), 0);
            EXPECT_FALSE(text->Get<CanvasGroup>());
        }
    });
}

// Sends the leader away while the tutorial flag is on. The restaurant forgets it at once, but the
// actor still has to walk out and end.
TEST_F(Simulation, AGuestWhomTheTutorialForgotDoesNotStayAtTheDoor) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // Held here because Leader() finds nothing once the guest is forgotten, while the actor
        // lives on for a while.
        const Ref<Player> guest = Leader();
        Record().IsNewGuide = true;
        GuestManager::DiveAwayGuest(guest, {Node::FindActive("GameView")->FindDeep("startPos1")});
        Record().IsNewGuide = false;
        EXPECT_FALSE(Leader());
        EXPECT_TRUE(game.StepUntil([&] { return !guest; }));
    });
}

// Follows a batch through cooking, ready and burnt, with a pause in the middle, and then through a
// rescue and a full tray.
TEST_F(Simulation, ABatchCooksWaitsOutAPauseBurnsOnceAndCanBeRescued) {
    Launch([](Driver& game) {
        using enum SteamingOrBakingFoodStatus;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        game.TapOn("Bun02");
        SecondsUntil(game, NotGoodFood);
        GuestManager::PauseGame();
        // Twenty seconds are more than the 8 of cooking and the 10 of being ready together, so a
        // batch that ignored the pause would have burnt by now.
        game.Step(20);
        GuestManager::ResumeGame();
        // Without a burnt batch there is no rescue to offer, and the result is empty.
        EXPECT_FALSE(Record().SteamingOrBakingFoodNoFail()) << "nothing has burnt yet";
        // The pause began just as cooking did, so the whole cooking time is still to come: 8
        // seconds less what the steamer's level saves.
        EXPECT_NEAR(SecondsUntil(game, GoodFood), 8 - UpgradelItemsConfigByte::At("Steamer_5").time, 0.1);
        EXPECT_NEAR(SecondsUntil(game, BurntFood), 10, 0.1);
        // Another ten seconds on, the same batch must not be counted as burnt again.
        game.Step(10);
        EXPECT_EQ(GuestManager::BurntBunCount, 1);

        Record().SteamingOrBakingFoodNoFail().value().effect();
        while (!ChefUI::Instance->IsUiMaxFood()) PutOnTray(Sugar);
        game.TapOn("Bun02");
        EXPECT_EQ(Record().GetFoodStatus(Bun02), GoodFood) << "a full tray leaves the batch where it is";
        // One free place is enough for the next tap to take the batch.
        ChefUI::Instance->RemoveFoodFromUI(Sugar, false);
        game.Step(1);
        game.TapOn("Bun02");
        EXPECT_EQ(Record().GetFoodStatus(Bun02), NotFire);
        // The station is Bun02, but what it puts on the tray is Bun01: both steamers give the same
        // food.
        EXPECT_TRUE(ChefUI::Instance->IsHaveFood(Bun01));
    });
}

// A better steamer cooks sooner, and its buns stay ready as long as ever: no upgrade makes them burn sooner.
TEST_F(Simulation, EverySteamerCooksSoonerAndKeepsItsBunsReadyForTenSeconds) {
    Launch([](Driver& game) {
        using enum SteamingOrBakingFoodStatus;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        for (int level = 1; level <= kTopFoodLevel; ++level) {
            SCOPED_TRACE(level);
            // The level is set before the batch is started, so that the whole batch cooks with it.
            UpgradeData::instance().SetUpgradwLockLevel("Steamer", level);
            game.TapOn("Bun02");
            SecondsUntil(game, NotGoodFood);
            const int saved = UpgradelItemsConfigByte::At(fmt::format("Steamer_{}", level)).time;
            // The table holds the seconds saved and not the cooking time. A level that saves 3 is
            // ready after 5 seconds, and the 10 seconds until it burns do not change.
            EXPECT_NEAR(SecondsUntil(game, GoodFood), 8 - saved, 0.1);
            EXPECT_NEAR(SecondsUntil(game, BurntFood), 10, 0.1);
            // Takes the ready buns, so that the station is empty before the next level's round
            // puts a new batch on.
            game.TapOn("Bun02");
            ASSERT_LT(SecondsUntil(game, NotFire), 10);
        }
    });
}

// A scene without the spot where a station's food comes out, or without the counter's click object, plays on: the
// ready batch stays where it is, and the coins fly to where the world's origin is seen.
TEST_F(Simulation, AStationOrCounterWithoutItsSpotIsPassedOver) {
    Launch([](Driver& game) {
        using enum SteamingOrBakingFoodStatus;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // Removed at once and not at the end of the step, so the batch below never sees the spot.
        Record().StationOf(Bun02)->GetNewFoodPos()->DestroyNow();
        game.TapOn("Bun02");
        ASSERT_TRUE(game.StepUntil([] { return Record().GetFoodStatus(Bun02) == GoodFood; }));
        // She is still at the station, so the second tap needs no walk and two seconds are enough
        // to show that nothing is taken.
        ASSERT_TRUE(Shopkeeper()->HasArrived());
        game.TapOn("Bun02");
        game.Step(2);
        EXPECT_EQ(Record().GetFoodStatus(Bun02), GoodFood);
        EXPECT_FALSE(ChefUI::Instance->IsHaveFood(Bun01));

        for (const FoodTypeName food : Leader()->_mFoodList) PutOnTray(food);
        game.TapOn("Table02");
        ASSERT_TRUE(game.StepUntil([] { return Record().IsInCheckOutPos(Leader()) && Leader()->HasArrived(); }, 60));
        Record().GetClickPos(ChefToPosName::Bill)->DestroyNow();
        // Starts the walk directly, because the counter's click object has just been removed.
        GuestManager::ManagerWalk(ChefToPosName::Bill, {}, ToDestinationState::EnterManagerCheckOut, {});
        ASSERT_TRUE(game.StepUntil([] { return !Leader() && !Companion(); }));
        EXPECT_GT(Record().mCurLevelAddCoin, 0);
    });
}

// A rescue makes the batch ready where it stands and leaves the dial as it is, hidden on a station that was cleared.
TEST_F(Simulation, ARescueOfAClearedStationMakesItReadyWithoutItsDial) {
    Launch([](Driver& game) {
        using enum SteamingOrBakingFoodStatus;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<SteamingOrBakingFoodBase> steamer = Record().StationOf(Bun02);
        const auto dialsShown = [] { return Node::FindActive("GameView")->GetAllInChildren<Timer>().size(); };
        ASSERT_EQ(steamer->MFoodStatus, NotFire);
        ASSERT_EQ(dialsShown(), 0u);
        steamer->NoFail();
        EXPECT_EQ(steamer->MFoodStatus, GoodFood);
        EXPECT_EQ(dialsShown(), 0u);
    });
}

// A saved roast level beyond the last shows the finest roast. The spit has three looks: for grills 1 and 2, 3 and 4,
// and any other level; the grill itself has no picture for a level that the game never gives.
TEST_F(Simulation, TheGrillShowsEachLevelItIsGiven) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<SteamingOrBakingFoodBBQ> grill =
            Node::FindActive("GameView")->GetInChildren<SteamingOrBakingFoodBBQ>(Search::All);
        // Lists what hangs on the grill by name, so a roast that was not removed when the new one
        // came would show up as a second entry.
        const auto roasts = [&] {
            std::vector<std::string> names;
            for (const Ref<Node> child : grill->node->Children()) {
                if (child->name.starts_with("Pr_BBQ_")) names.push_back(child->name);
            }
            return names;
        };
        // The roasts are lettered by level, b for 2, c for 3 and e for the finest. Level 9 has to
        // end at e.
        grill->RefreshBBQ(9, true);
        game.Step(1);
        EXPECT_THAT(roasts(), testing::ElementsAre(testing::StartsWith("Pr_BBQ_e")));

        const Ref<MeshRenderer> spit = grill->node->FindDeep("spit")->GetInChildren<MeshRenderer>();
        // The levels outside the range come last and land on the third look, 0 as well as 7.
        for (const auto& [level, look] : {std::pair{1, "stick01_d"},
                                          {2, "stick01_d"},
                                          {3, "stick02_d"},
                                          {4, "stick02_d"},
                                          {5, "stick03_d"},
                                          {0, "stick03_d"},
                                          {7, "stick03_d"}}) {
            grill->RefreshBBQS(level, true);
            game.Step(0.5f);
            EXPECT_THAT(spit->OwnMaterial()->MainTexture()->name, testing::HasSubstr(look)) << level;
        }
        // Levels 0 and 7 are the ones without a picture, and no other fault may have come up. The
        // expected ones are then cleared, so that they do not count against the test.
        EXPECT_THAT(Faults::First(), testing::Each(testing::MatchesRegex(".*no picture .*/Grill0[07](_s)?")));
        Faults::Forget();
    });
}

// An upgrade sparkles on the roast that shows it, and once over a steamer whose buns are upgraded with it.
TEST_F(Simulation, AnUpgradeSparklesOnTheRoastAndOnceOverTheSteamer) {
    Launch([](Driver& game) {
        OpenLevel(game);
        const Ref<Node> view = Node::FindActive("GameView");
        const Ref<SteamingOrBakingFoodBBQ> grill = view->GetInChildren<SteamingOrBakingFoodBBQ>(Search::All);
        // Counts by name everywhere under the node, so the same count can be taken for the roast
        // and for the whole grill.
        const auto sparkles = [](Ref<Node> under) {
            return std::ranges::count_if(under->GetAllInChildren<ParticleSystem>(Search::All),
                                         [](Ref<ParticleSystem> each) { return each->node->name == "upgrade_narrow"; });
        };
        // Searched again at each use, as the roast appears only some time after the refresh asks
        // for it.
        const auto roast = [&] {
            const auto children = grill->node->Children();
            const auto found =
                std::ranges::find_if(children, [](Ref<Node> each) { return each->name.starts_with("Pr_BBQ_b"); });
            return found == children.end() ? Ref<Node>() : *found;
        };
        grill->RefreshBBQ(2, false);
        ASSERT_TRUE(game.StepUntil([&] { return bool(roast()); }));
        EXPECT_EQ(sparkles(roast()), 1);
        // The same count for the whole grill shows that the one sparkle is on the roast and
        // nowhere else.
        EXPECT_EQ(sparkles(grill->node), 1);
        grill->RefreshBBQS(2, false);
        // Short enough that the first sparkle is still there. The second is added to it, which
        // makes two.
        game.Step(0.1f);
        EXPECT_EQ(sparkles(roast()), 2) << "the grill's own upgrade sparkles on the roast too";

        const Ref<SteamingOrBakingFoodBun> steamer = Record().StationOf(Bun02)->node->Get<SteamingOrBakingFoodBun>();
        steamer->RefreshSteamer(2, false);
        steamer->RefreshBun(2, false);
        game.Step(0.1f);
        const auto found = steamer->node->GetAllInChildren<ParticleSystem>(Search::All);
        // Two upgrades were shown, the steamer's and the bun's, but only one effect may stand over
        // the basket.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found.front()->node->name, "UpgradeBunPartilce");
        EXPECT_EQ(found.front()->node->Parent()->name, "basket");
    });
}

// Registering for highlights gives a thing a resting material of its own; a model that gets its texture there is cut
// out sharply.
TEST_F(Simulation, AHighlightedModelRestsWhiteAndIsCutOutSharply) {
    Launch([](Driver& game) {
        OpenLevel(game);
        const Ref<Node> view = Node::FindActive("GameView");
        const Ref<SteamingOrBakingFoodBBQ> grill = view->GetInChildren<SteamingOrBakingFoodBBQ>(Search::All);
        grill->RefreshBBQ(3, true);
        ASSERT_TRUE(game.StepUntil([&] { return bool(grill->node->FindDeep("Pr_BBQ_c01")); }));
        // The thing's own material is looked at and not the shared one, since highlighting one
        // thing must not change another with the same model.
        const Asset<Material> roast = grill->node->FindDeep("Pr_BBQ_c01")->GetInChildren<MeshRenderer>()->OwnMaterial();
        EXPECT_FLOAT_EQ(roast->GetFloat("_AlphaClip"), 1);
        EXPECT_FLOAT_EQ(roast->GetFloat("_Cutoff"), 0.96f);
        EXPECT_FALSE(roast->twoSided);
        // A thing flashes when this value is above zero, so zero is the state of rest.
        EXPECT_FLOAT_EQ(roast->GetFloat("_ShinyFreq"), 0);
        EXPECT_EQ(roast->GetColor("_BaseColor"), WhiteLightManager::OriColor);
    });
}

// Sets the phase directly and then works the dial by hand: paused, resumed and stopped. Each state
// is held for longer than the phase could last with the dial running.
TEST_F(Simulation, AStationsPhaseAndDialCanBeSetStoppedAndPausedByHand) {
    Launch([](Driver& game) {
        using enum SteamingOrBakingFoodStatus;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        Record().SetFoodStatu(Bun02, BurntFood);
        EXPECT_EQ(Record().GetFoodStatus(Bun02), BurntFood);
        // Back to the empty state, so that the tap below starts a fresh batch.
        Record().SetFoodStatu(Bun02, NotFire);

        // Tells whether the batch has left the cooking phase by the end of the given time.
        const auto cooksFor = [&](double seconds) {
            game.Step(seconds);
            return Record().GetFoodStatus(Bun02) != NotGoodFood;
        };
        game.TapOn("Bun02");
        ASSERT_TRUE(game.StepUntil([] { return Record().GetFoodStatus(Bun02) == NotGoodFood; }));
        Record().StationOf(Bun02)->node->Get<SteamingOrBakingFoodBun>()->PauseTimer();
        // Twenty seconds against the 8 that cooking takes at most.
        EXPECT_FALSE(cooksFor(20)) << "a paused dial holds the batch";
        Node::FindActive("GameView")->GetInChildren<Timer>()->ResumeTimer();
        // Ten seconds are enough to finish cooking but not to burn as well, so the batch is ready
        // when the dial is stopped.
        EXPECT_TRUE(cooksFor(10));
        Record().StopTimer(Bun02);
        const SteamingOrBakingFoodStatus stopped = Record().GetFoodStatus(Bun02);
        // Three times as long as a ready batch lasts while its dial runs.
        game.Step(30);
        EXPECT_EQ(Record().GetFoodStatus(Bun02), stopped) << "a stopped dial never burns the batch";
    });
}

// Puts the companion by hand into each kind of place and takes it out again. The kinds are kept
// apart: it can stand in a waiting place or at the counter in the record while the body stays at
// the table.
TEST_F(Simulation, TheRecordKnowsWhoIsInWhichPlaceAndWhatTheLevelEarned) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        EXPECT_TRUE(ChefDataManager::IsHaveGuestInScene(PlayerId::VIP02));
        EXPECT_FALSE(ChefDataManager::IsHaveGuestInScene(PlayerId::Guest01));

        // Compared with what was there before, so the check does not depend on what the level has
        // already earned.
        const int coins = Record().GetAddCoin(), pearls = Record().GetAddPearl();
        Record().AddCoin(7);
        Record().AddPearl(2);
        EXPECT_EQ(std::pair(Record().GetAddCoin(), Record().GetAddPearl()), std::pair(coins + 7, pearls + 2));

        const Ref<Player> guest = Companion();
        // Asks for two places at once and gets both or nothing. The second stays free, so there is
        // still one to offer after the first is taken.
        const std::optional<Places> two = Record().IsWaitEmpty(2);
        ASSERT_TRUE(two && two->size() == 2);
        Record().AddPlayer2WaitPos(two->front(), guest);
        EXPECT_TRUE(Record().IsInWaitPos(guest));
        EXPECT_NE(Record().IsWaitEmpty(1)->front(), two->front()) << "a taken place is not offered";
        Record().RemovePlayerFromWaitPos(guest);

        const std::optional<Places> counter = Record().IsCheckOutEmpty(1);
        ASSERT_TRUE(counter);
        EXPECT_EQ(Record().GetCheckOutPlayerInRegionPos(guest), PlayerInRegion::None);
        Record().AddPlayer2CheckOutPos(counter->front(), guest);
        EXPECT_EQ(Record().GetCheckOutPlayerInRegionPos(guest), PlayerInRegion::CheckOut);
        // Given back, as a place that stays taken would count against the questions that follow.
        Record().RemovePlayerFromCheckOutPos(guest);

        ASSERT_FALSE(Record().IsStoryEmpty(1)) << "the story party holds every story spot";
        // Both of the party hold a story spot. One leaving makes room for exactly one, and taking
        // it again fills the row.
        Record().RemovePlayerFromStoryPos(guest);
        const std::optional<Places> story = Record().IsStoryEmpty(1);
        ASSERT_TRUE(story);
        Record().AddPlayer2StoryPos(story->front(), guest);
        EXPECT_FALSE(Record().IsStoryEmpty(1));
    });
}

// Patience is changed by shares of its maximum and not by fixed amounts, so the test holds
// whatever maximum the level gives.
TEST_F(Simulation, PatienceCanBeToppedUpHeldAndIsToldAtHalf) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<Player> guest = Leader();
        const Ref<GuestBubble> bubble = guest->GetBubbleTessel();
        const float full = bubble->GetMaxBleed();
        // True means that at least about half is left. From full, taking 0.6 leaves 0.4 and the
        // answer is false, and adding 0.2 makes 0.6 and it is true again. The steps keep well away
        // from 0.5, because a little has already run out while the party sat.
        EXPECT_TRUE(bubble->IsBleedToPercent50());
        bubble->AddBleed(-0.6f * full);
        EXPECT_FALSE(bubble->IsBleedToPercent50());
        bubble->AddBleed(0.2f * full);
        EXPECT_TRUE(bubble->IsBleedToPercent50());

        game.Step(1);
        guest->PauseBleed();
        const float held = guest->GetBleed();
        game.Step(2);
        // Exactly the same value, as a held patience must not lose even a small part in two
        // seconds.
        EXPECT_EQ(guest->GetBleed(), held);
        guest->ResumeBleed();
        game.Step(2);
        EXPECT_LT(guest->GetBleed(), held);
        EXPECT_GT(guest->GetAddMoneyPos().y, guest->node->Position().y) << "coins rise over the guest's head";
    });
}

// Frees the companion's seat, gives it one at another table through the seating itself and then
// leaves dishes on that table.
TEST_F(Simulation, ASeatGivenByHandIsTheGuestsAndDirtyDishesStopWarningOnRequest) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<Player> guest = Companion();
        Record().RemovePlayerFromPos(guest);
        std::optional<Seating::FreeTable> free = Record().IsTableEmpty(1);
        ASSERT_TRUE(free);
        Seating::AddPlayer2TablePos(*free->table, free->seats.front(), guest);
        const PlayerInRegion table = free->table->Region();
        EXPECT_EQ(Record().GetTablePlayerInRegionPos(guest), table);
        // Either no table is left for one, or the one that is offered is another.
        EXPECT_FALSE(Record().IsTableEmpty(1) && Record().IsTableEmpty(1)->table == free->table);

        Record().AddFood2Table(table, Sugar, false);
        Record().AddDirty2Table(table);
        game.Step(0.1f);
        // The warning is drawn with sprites on the dishes, so their number tells whether it shows:
        // fewer after hiding it, and the first number again after showing it.
        const auto warnings = [] {
            size_t shown = 0;
            for (const Ref<Waste> dishes : Node::FindActive("GameView")->GetAllInChildren<Waste>())
                shown += dishes->node->GetAllInChildren<SpriteRenderer>().size();
            return shown;
        };
        Record().ShowDirtyWarn(table);
        const size_t shown = warnings();
        Record().HideDirtyWarn(table);
        EXPECT_LT(warnings(), shown);
        Record().ShowDirtyWarn(table);
        EXPECT_EQ(warnings(), shown);
    });
}

// Works on the HUD directly, without guests or walks: the bounce of one food, and the removal of
// two by a single call.
TEST_F(Simulation, TheTrayBouncesAFoodAndHandsOverSeveralAtOnce) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<ChefUI> hud = ChefUI::Instance;
        PutOnTray(Sugar);
        PutOnTray(Tea);
        game.Step(1);
        ASSERT_TRUE(hud->IsHaveFood(Sugar) && hud->IsHaveFood(Tea));
        for (const int slot : {0, 1}) {
            bool isOnTray = false;
            // Climbs from the slot through its parents. Meeting the tutorial's spot on the way
            // proves that the slot lies inside it.
            for (Ref<Node> at = hud->GetSlot(slot); at; at = at->Parent())
                isOnTray |= at == hud->GetNewGuideBubblePos();
            EXPECT_TRUE(isOnTray) << "the tutorial points at the tray that holds slot " << slot;
        }

        const Ref<FoodBase> food = hud->node->GetInChildren<FoodBase>();
        ASSERT_TRUE(food);
        // The bounce has to end at exactly this scale; a remainder would grow with every further
        // bounce.
        const Vec3 rest = food->node->LocalScale();
        food->PlayMaxFoodAni();
        game.Step(0.1f);
        EXPECT_NE(food->node->LocalScale(), rest);
        game.Step(1);
        EXPECT_EQ(food->node->LocalScale(), rest);

        hud->RemoveFoodFromUI(Foods{Sugar, Tea}, false);
        game.Step(1);
        EXPECT_FALSE(hud->IsHaveFoodInTray());
    });
}

// The bill and the order are separate lists, so clearing one leaves the other. The second half
// uses the walker's own search from the door to the table.
TEST_F(Simulation, AGuestsBillCanBeClearedAndItsWalkerSearchesTheRestaurantsGrid) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // Checked first, because clearing an empty list would prove nothing.
        ASSERT_FALSE(Leader()->_mBillFoodList.empty());
        Leader()->ClearBillFood();
        EXPECT_TRUE(Leader()->_mBillFoodList.empty());
        EXPECT_FALSE(Leader()->_mFoodList.empty()) << "the order itself stays";

        const ABPath& search = Leader()->node->GetInChildren<PlayerController>()->GetABPath();
        ASSERT_TRUE(search.IsInit());
        ABPath::Path way;
        search.Setup(Node::FindActive("GameView")->FindDeep("startPos1")->Position(), Leader()->node->Position(), way);
        // More than two cells, so a real way was found and not only its two ends.
        EXPECT_GT(way.size(), 2u);
    });
}

TEST_F(Simulation, GuestsOrderOnlyFromStationsThatAreThereAndLikeAChange) {
    Launch([](Driver& game) {
        OpenLevel(game);
        // Levels are passed one by one up to the one before kGrillLevel, so the grill is not there
        // yet. The pastry is marked as introduced separately.
        for (int passed = 1; passed < UpgradeData::kGrillLevel; ++passed) MainData::instance().SetMainLevel(passed);
        PrefStoreEx::SetInt(PrefKeys::kPastryIntroduced, 1);

        OrderBook book;
        std::set<FoodTypeName> ordered;
        Foods previous;
        for (int guest = 1; guest <= 40; ++guest) {
            const Foods order = book.GetRandomGuestFoodList(guest);
            // Every fourth guest orders two things: of the 40 guests these are 4, 8 and so on up
            // to 40, which makes ten double orders.
            EXPECT_EQ(order.size(), guest % 4 == 0 ? 2u : 1u);
            // No food of an order may have been in the one before it. The first guest is compared
            // with an empty list, which fits anything.
            EXPECT_EQ(std::ranges::find_first_of(order, previous), order.end());
            ordered.insert(order.begin(), order.end());
            previous = order;
        }
        // An exact match: each of these has to turn up among the 40 orders, and nothing from the
        // grill may.
        EXPECT_EQ(ordered, (std::set{Bun01, Pastry, Tea, Sugar}));
    });
}

TEST_F(Simulation, AWalkArrivesEvenWhereTheGridKnowsNoWay) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        // Closes a band across the middle of the room in the loaded map itself, so that the grid
        // finds no way through it.
        for (GraphNode& cell : Resources::Load<StarMapData>("StarMapData")->nodes) {
            if (std::abs(cell.position.z) < 1) cell.canWalk = false;
        }
        game.TapOn("stick");
        // The sugar gets on the tray only when she has arrived, so it stands for the end of the
        // walk.
        EXPECT_TRUE(game.StepUntil([] { return ChefUI::Instance->IsHaveFood(Sugar); }));
    });
}

// A walker's tap area stays where it is, but hears nothing until the walk is over. The shopkeeper can be tapped too,
// and answers with the tap's sound.
TEST_F(Simulation, AWalkerHearsNoTapUntilItArrivesAndTheShopkeeperAnswersOne) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const auto listenerOf = [](Ref<Player> actor) {
            return actor->node->FindDeep("click_box")->Get<CustomEventTriggerListener>();
        };
        const Ref<Player> guest = LetIn(game, PlayerId::Guest01, *GuestManager::RoomToWait(1), GuestStatus::None);
        ASSERT_FALSE(guest->HasArrived());
        EXPECT_FALSE(listenerOf(guest)->IsEnabled());
        // The area itself stays on while only its listener is off, so the collider still takes up
        // its place in the scene.
        EXPECT_TRUE(guest->node->FindDeep("click_box")->Get<Collider>()->IsEnabled());
        ASSERT_TRUE(game.StepUntil([&] { return guest->HasArrived(); }));
        EXPECT_TRUE(listenerOf(guest)->IsEnabled());

        Shopkeeper()->WalkTo(Record().GetChefPos(ChefToPosName::Sugar), ToDestinationState::EnterManagerIdle);
        ASSERT_TRUE(game.StepUntil([] { return Shopkeeper()->HasArrived(); }));
        ASSERT_TRUE(game.TapOn("Manager/click_box"));
        EXPECT_TRUE(SoundUtils::IsPlaySoundEffect("Common:010"));
    });
}

// Whoever arrives at a spot that faces straight along z leans back, and the spot keeps that lean: it is given once,
// and later arrivals there take the spot's turn as it now is.
TEST_F(Simulation, ASpotThatFacesAlongZKeepsTheLeanOfItsFirstArrival) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        EXPECT_TRUE(Shopkeeper()->node->GetInChildren<PlayerController>()->GetABPath().IsInit())
            << "she has the grid before her first walk";
        const Ref<Node> spot = Record().GetChefPos(ChefToPosName::Sugar);
        const Ref<Node> elsewhere = Record().GetChefPos(ChefToPosName::Tea);
        // Turned to face straight along z, which is the one case that gives a lean.
        spot->SetRotation(Euler(0, 0, 0));
        // The angle in degrees between the node's forward direction and the z axis, 0 for a spot
        // that has not been leant. The clamp is needed because rounding can bring the value
        // slightly above 1, where acos gives no number.
        const auto tiltOf = [](Ref<Node> n) { return glm::degrees(std::acos(std::clamp(n->Forward().z, -1.f, 1.f))); };
        const auto visit = [&](Ref<Node> to) {
            Shopkeeper()->WalkTo(to, ToDestinationState::EnterManagerIdle);
            ASSERT_TRUE(game.StepUntil([] { return Shopkeeper()->HasArrived(); }));
            game.Step(0.2f);
        };
        visit(spot);
        const float lean = tiltOf(spot);
        EXPECT_GT(lean, 5) << "the lean stays on the spot";
        EXPECT_NEAR(tiltOf(Shopkeeper()->node), lean, 0.1);
        // Two more arrivals: a lean that was added each time would have doubled and then tripled.
        // She goes elsewhere in between, so that each one is a real arrival.
        for (int again = 0; again < 2; ++again) {
            visit(elsewhere);
            visit(spot);
            EXPECT_NEAR(tiltOf(spot), lean, 0.1) << "and is given only once";
            EXPECT_NEAR(tiltOf(Shopkeeper()->node), lean, 0.1);
        }
    });
}

// The traces of a story level: the shopkeeper's making with the screen's factor, and the start of the dialogue.
TEST_F(Simulation, TheShopkeepersMakingAndTheStorysStartAreTraced) {
    // Set before the launch, so that the traces of the scene's start are written too.
    options.game.log = true;
    Launch([](Driver& game) {
        // Made before the level is opened, unlike in the other tests, because the shopkeeper's
        // making is one of the lines to count.
        const LogLines log;
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        EXPECT_EQ(log.CountWhole("Manager model create model"), 1);
        EXPECT_EQ(log.CountWhole(fmt::format("{}", ScreenFactor())), 1);
        EXPECT_EQ(log.CountWhole("GuestManager.s_IsShowStory = true"), 1);
        EXPECT_TRUE(Leader()->IsShowStoryBubble);
        EXPECT_TRUE(Leader()->IsPaPaPaMain && Companion()->IsPaPaPaMain);
    });
}

// Whoever walks keeps walking until it arrives: at every tick outside a pause it has moved on.
::testing::AssertionResult WalkOnUntilArrived(Driver& game, const Players& walkers) {
    // A walker has no goal until its way has been worked out, so one without a goal counts neither
    // as walking nor as arrived.
    const auto isWalking = [](const Player& guest) { return guest.playerController->EndPos && !guest.HasArrived(); };
    int ticks = 0;
    // Goes on until everyone has been given a goal and has reached it. Testing only for arrival
    // could end the loop before a walk has begun.
    for (const double end = game.Elapsed() + 60; std::ranges::any_of(
             walkers, [](Ref<Player> guest) { return !guest->playerController->EndPos || !guest->HasArrived(); });) {
        if (game.Elapsed() > end) return ::testing::AssertionFailure() << "still walking after a minute";
        std::vector<std::pair<Vec3, bool>> before;
        // Position and state are taken before the step, as the judgement needs both sides of it.
        for (const Ref<Player> guest : walkers) before.emplace_back(guest->node->Position(), isWalking(*guest));
        game.Step(Time::kDelta);
        if (Record().IsPause) continue;
        for (size_t i = 0; i < walkers.size(); ++i) {
            const Ref<Player> guest = walkers[i];
            const Vec3 at = guest->node->Position();
            // Steps in which a walk begins or ends are not judged, nor is one that ends exactly on
            // the goal. There a short or missing movement is right.
            if (!before[i].second || !isWalking(*guest) || at == guest->playerController->EndPos->Position()) continue;
            ++ticks;
            if (glm::distance(before[i].first, at) < 1e-4f) {
                return ::testing::AssertionFailure()
                       << EnumName(guest->_PlayerId()) << " stood still at " << game.Elapsed() << " s on the way to "
                       << guest->playerController->EndPos->name;
            }
        }
    }
    // If no step was judged, the loop has shown nothing, and that must not pass as success.
    if (ticks == 0) return ::testing::AssertionFailure() << "nobody walked";
    return ::testing::AssertionSuccess();
}

// A party comes in side by side, and two who follow each other closely through the door do not wait for each other.
TEST_F(Simulation, NobodyWaitsBehindAnotherOnTheWay) {
    Launch([](Driver& game) {
        OpenLevel(game);
        // Waits for the companion's goal as well, so that both walks are watched from their
        // beginning.
        ASSERT_TRUE(game.StepUntil([] { return Leader() && Companion() && Companion()->playerController->EndPos; }));
        EXPECT_TRUE(WalkOnUntilArrived(game, {Leader(), Companion()}));

        const Ref<Node> door = Node::FindActive("GameView")->FindDeep("startPos1");
        const auto comeIn = [&](PlayerId id) {
            const CGuest guest{.GuestIdList = {id}, .GuestStatus = GuestStatus::None};
            Record().Start(
                GuestManager::Admit(guest, *GuestManager::RoomToWait(1), door, [](Player&) { return Foods{Sugar}; }));
        };
        comeIn(PlayerId::Guest01);
        // A tenth of a second apart, so the second comes through the door close behind the first.
        game.Step(0.1f);
        comeIn(PlayerId::Guest02);
        // The admission runs over several steps, so the actor and then its goal appear some time
        // after the call.
        ASSERT_TRUE(game.StepUntil([] {
            const Ref<Player> second = Actors().GetPlayer(PlayerId::Guest02);
            return second && second->playerController->EndPos;
        }));
        EXPECT_TRUE(
            WalkOnUntilArrived(game, {Actors().GetPlayer(PlayerId::Guest01), Actors().GetPlayer(PlayerId::Guest02)}));
    });
}

// A pause holds a walker at the next point of its way, still walking as far as its legs go, and within half a second
// of the pause's end it goes on.
TEST_F(Simulation, APauseHoldsAWalkerWhereItIsAndItGoesOnAfterwards) {
    Launch([](Driver& game) {
        OpenLevel(game);
        ASSERT_TRUE(AwaitOrder(game));
        const Ref<Player> shopkeeper = Shopkeeper();
        const Ref<Animator> body = shopkeeper->node->GetInChildren<Animator>();
        ASSERT_TRUE(game.TapOn("Bun02"));
        game.Step(0.2f);
        ASSERT_FALSE(shopkeeper->HasArrived());
        const std::string walking = body->CurrentState();
        ASSERT_TRUE(walking.starts_with("Walk01")) << walking;
        GuestManager::PauseGame();
        // She may still go on to the next point of her way after the pause begins. After a second
        // she has reached it, and only then is her place noted.
        game.Step(1);
        const Vec3 held = shopkeeper->node->Position();
        // Ten looks over two seconds, each at the exact place and at the animation, which must not
        // fall back to standing.
        for (int glance = 0; glance < 10; ++glance, game.Step(0.2f)) {
            EXPECT_EQ(shopkeeper->node->Position(), held);
            EXPECT_EQ(body->CurrentState(), walking);
        }
        GuestManager::ResumeGame();
        // A little more than the half second within which she has to go on.
        game.Step(0.6f);
        EXPECT_NE(shopkeeper->node->Position(), held);
        EXPECT_TRUE(game.StepUntil([&] { return shopkeeper->HasArrived(); }));
    });
}

// The way that a walk from `start` to `end` takes: the corners of the grid's path between them, and the end itself.
std::vector<Vec3> CornersOf(const ABPath& grid, Vec3 start, Vec3 end) {
    ABPath::Path path;
    std::vector<Vec3> corners{start};
    // When Setup answers true the path is not used, and the way is the start alone. Distances are
    // then measured from that one point.
    if (grid.Setup(start, end, path)) return corners;
    // The path is thinned with the walker's own function, so that the expected corners are the
    // ones a walk would turn at.
    PlayerController::deleteSpecialNode(path);
    for (const GraphNode* cell : path) corners.push_back(cell->position);
    corners.push_back(end);
    return corners;
}

// The shortest distance from a point to any stretch of the way. For a stretch from (0, 0, 0) to
// (4, 0, 0) and the point (1, 0, 3), the share is 4 / 16 = 0.25, the nearest point (1, 0, 0) and
// the distance 3. The share is clamped, so a point beyond an end is measured from that end, and a
// stretch without length uses its start instead of dividing by zero. A way of one corner gives the
// distance to that corner.
float DistanceFromWay(const std::vector<Vec3>& corners, Vec3 at) {
    float nearest = glm::distance(corners.front(), at);
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vec3 from = corners[i - 1], along = corners[i] - from;
        const float share = glm::dot(along, along) > 0
                                ? std::clamp(glm::dot(at - from, along) / glm::dot(along, along), 0.0f, 1.0f)
                                : 0;
        nearest = std::min(nearest, glm::distance(from + along * share, at));
    }
    return nearest;
}

// From every spot to every other, at her own pace, along the grid's path and so never inside the furniture. Someone
// who stands in her way does not change it: she walks through, as through an empty room.
void WalkEverywhere(Driver& game) {
    OpenLevel(game);
    ASSERT_TRUE(AwaitOrder(game));
    // How far she may come in one step at three units a second.
    constexpr float kStride = 3 * Time::kDelta;
    // Each piece is given by its lowest x and z, its width and its depth. The first covers x from
    // -2.28 to -0.97 and z from -1.99 to -0.45.
    const Rect furniture[] = {{-2.28f, -1.99f, 1.31f, 1.54f},
                              {0.35f, -1.99f, 2.05f, 1.54f},
                              {-2.66f, 3.07f, 2.52f, 0.6f},
                              {-2.58f, -6.75f, 1.24f, 3.1f},
                              {1.38f, -6.79f, 1.24f, 2.9f}};
    const Ref<Node> body = Shopkeeper()->node;
    ABPath grid;
    // A copy of her grid, so that working out the expected way does not touch the search of the
    // walk itself.
    AStarManager::Instance->CloneMap(grid);
    const auto walkTo = [&](int spot) {
        const Ref<Node> end = Record().GetChefPos(static_cast<ChefToPosName>(spot));
        // Worked out before she sets off, because it starts from where she stands now.
        const std::vector<Vec3> way = CornersOf(grid, body->Position(), end->Position());
        // Someone stands in the middle of the longest stretch.
        for (size_t i = 1; i < way.size(); ++i) {
            // A stretch qualifies if it is at least half as long as the straight line from start
            // to end. On a straight way of length 4 the companion stands 2 along. If none is long
            // enough it stays where the last walk left it, and if several are, the last one
            // counts.
            if (glm::distance(way[i - 1], way[i]) >= glm::distance(way.front(), way.back()) / 2) {
                Companion()->node->SetPosition(glm::mix(way[i - 1], way[i], 0.5f));
            }
        }
        Shopkeeper()->WalkTo(end, ToDestinationState::EnterManagerIdle);
        for (int tick = 0; !Shopkeeper()->HasArrived(); ++tick) {
            // No walk may take longer than five seconds of game time, so one that never arrives
            // fails here instead of running on.
            ASSERT_LT(tick, 5 * Time::kTicksPerSecond);
            const Vec3 before = body->LocalPosition();
            game.Step(Time::kDelta);
            const Vec3 at = body->LocalPosition();
            // The one percent allows for rounding. A larger step would be a jump, which could pass
            // over a corner unseen.
            ASSERT_LT(glm::distance(before, at), kStride * 1.01f);
            // The way is in world positions, while the furniture below is compared with her local
            // position.
            ASSERT_LT(DistanceFromWay(way, body->Position()), 1e-3f) << "to " << end->name;
            for (const Rect& piece : furniture) ASSERT_FALSE(piece.Contains({at.x, at.z})) << at.x << ", " << at.z;
        }
    };
    // The spots are numbered from 1, and Bun02 is the last of them that is walked to.
    constexpr int kLastSpot = static_cast<int>(ChefToPosName::Bun02);
    for (int from = 1; from <= kLastSpot; ++from) {
        for (int to = from + 1; to <= kLastSpot; ++to) {
            // Returns to the first spot before each new goal. For spots 1 to 3 the visits are 1,
            // 2, 1, 3, 2, 3, so every pair is walked at least from the lower number to the higher.
            walkTo(from);
            walkTo(to);
        }
    }
}

TEST_F(Simulation, TheShopkeeperWalksRoundTheFurnitureOnAPhone) { Launch(WalkEverywhere); }

TEST_F(Simulation, TheShopkeeperWalksRoundTheFurnitureOnATablet) {
    UseTablet();
    Launch(WalkEverywhere);
}

}  // namespace
}  // namespace lk
