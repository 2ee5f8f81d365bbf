// What happens around the serving of guests: the start of a level, its tray and cards, failing, leaving and the bill.
#include <fstream>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/os/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/frame/sound/sound_utils.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/restaurant/level/bubbles/compose_bubble.h"
#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/level/dialogue/p001_talk.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/popups/end_game.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "play/event_log.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

using enum FoodTypeName;
using Status = SteamingOrBakingFoodStatus;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Each test enters a level through a Driver, taps and steps the running game, then reads its
// singletons and the nodes on screen. Play hands over once play has begun and a second has passed;
// a test that must act earlier calls Enter itself. The static helpers look their singletons up
// anew at each call, so they need a level that is up. An ASSERT inside a helper or a callback
// returns from that function alone, and its caller goes on.
class LevelFlow : public RestaurantTest {
protected:
    // Play has begun, and the HUD has slid in.
    void Play(int level, const std::function<void(Driver&)>& play,
              std::source_location from = std::source_location::current()) {
        // The default argument is evaluated where Play is called, so `from` names the test's own
        // line, and it is handed on to Enter in place of this one.
        Enter(
            level,
            [&](Driver& game) {
                // If play never begins, this returns from the callback, and the test's own steps
                // are not run on a level that is not ready.
                ASSERT_TRUE(StartPlay(game));
                game.Step(1);
                play(game);
            },
            from);
    }

    static ChefDataManager& Level() { return *ChefDataManager::Instance; }
    static ChefUI& Hud() { return *ChefUI::Instance; }
    static Players Guests() { return PlayerManager::Instance->GetAllGuestPlayers(); }

    // Taps something of the room, and waits until the shopkeeper is there.
    static void Visit(Driver& game, std::string_view thing) {
        ASSERT_TRUE(game.TapOn(thing)) << thing;
        // The tap only sends her off. What she does at the place comes on arrival, so callers look
        // at the result after this wait and the half second that follows.
        ASSERT_TRUE(game.StepUntil([] { return PlayerManager::Instance->GetPlayer(PlayerId::Manager)->HasArrived(); }));
        game.Step(0.5f);
    }
    // Works for a completed and a cancelled video alike, since it waits for the scene to be held
    // and then let go, not for a reward. The first wait matters: before the video starts nothing
    // is held, and the second wait alone would end at once.
    static void WatchVideo(Driver& game, std::string_view button) {
        ASSERT_TRUE(game.TapOn(button));
        ASSERT_TRUE(game.StepUntil([] { return bool(Scenes::HeldFor()); }));
        ASSERT_TRUE(game.StepUntil([] { return !Scenes::HeldFor(); }));
        game.Step(0.5f);
    }
    // Gives the line of dialogue on screen, or an empty string when no dialogue shows. Tests take
    // the empty string to mean that no story is being told.
    static std::string Said(const Driver& game) {
        const auto label = game.Find("Dialog/box/paper/label");
        return label ? label->text : "";
    }
};

TEST_F(LevelFlow, TheTrayHoldsTwoDishesAndMatchesThemByCount) {
    Play(3, [](Driver& game) {
        Visit(game, "stick");
        // The tray holds one Sugar by now. A check for mere presence would accept two Sugars here;
        // a check by count must not.
        EXPECT_FALSE(Hud().IsHaveAllFood({Sugar, Sugar}));
        // The first visit puts the batch on, and the second, once it is good, takes it. What this
        // station puts on the tray counts as Bun01.
        Visit(game, "Bun02");
        ASSERT_TRUE(game.StepUntil([] { return Level().GetFoodStatus(Bun02) == Status::GoodFood; }));
        Visit(game, "Bun02");
        // Asked for in the other order than the tray holds them, so the match must not depend on
        // order.
        EXPECT_TRUE(Hud().IsHaveAllFood({Bun01, Sugar}));

        // A third dish is refused: the tray stays as it was and the hint shows.
        Visit(game, "Pastry");
        EXPECT_THAT(Hud().TrayFoods(), ElementsAre(Sugar, Bun01));
        EXPECT_TRUE(game.Find("Hint/Content/bar_s4")) << "the tray is full";
        // Of the three taps one may throw a dish away. Slot3 lies beyond the two dishes, slot1
        // drops the Sugar, and after that slot2 must be empty, so Bun01 stays and the count of
        // deleted food is 1.
        ASSERT_TRUE(game.TapOn("slot3") && game.TapOn("slot1") && game.TapOn("slot2"));
        EXPECT_THAT(Hud().TrayFoods(), ElementsAre(Bun01));
        EXPECT_EQ(Hud().mDeleteFoodCount, 1);
        EXPECT_FALSE(game.Find("Hint/Content/bar_s4"));
    });
}

TEST_F(LevelFlow, TeaIsMadeInOrderAndSurvivesAHastyTapElsewhere) {
    Play(3, [](Driver& game) {
        // The order needed is cup, leaves, water. The first "tea" comes before a cup and is
        // refused, "teacup" is taken, "water_bottle" comes before the leaves and is refused, and
        // the second "tea" is taken, which leaves Water as the next piece.
        for (const char* piece : {"tea", "teacup", "water_bottle", "tea"}) Visit(game, piece);
        EXPECT_EQ(Level().mComposeBubble->NextPice(), TeaPice::Water);
        // Table01 is tapped without waiting for her to arrive at the water, and the tea must still
        // be finished and on the tray two seconds later.
        ASSERT_TRUE(game.TapOn("water_bottle") && game.TapOn("Table01"));
        game.Step(2);
        EXPECT_THAT(Hud().TrayFoods(), ElementsAre(Tea));
    });
}

// Leaves before a cup make her shake her head, and that is all: the piece is not added and nothing shines.
TEST_F(LevelFlow, APieceOfTeaOutOfItsTurnOnlyMakesHerShakeHerHead) {
    Play(3, [](Driver& game) {
        const Ref<Player> shopkeeper = PlayerManager::Instance->GetPlayer(PlayerId::Manager);
        ASSERT_TRUE(game.TapOn("tea"));
        ASSERT_TRUE(game.StepUntil([&] { return shopkeeper->HasArrived(); }));
        EXPECT_EQ(shopkeeper->node->GetInChildren<Animator>()->CurrentState(), "aniHeadShake");
        // Looks ten times over one second, since a shine that came late or went quickly would slip
        // past a single look.
        for (int glance = 0; glance < 10; ++glance, game.Step(0.1f)) {
            for (const char* piece : {"teacup", "tea", "water_bottle"}) EXPECT_FALSE(IsShining(piece)) << piece;
        }
        EXPECT_EQ(Level().mComposeBubble->NextPice(), TeaPice::TeaCup);
    });
}

// Coming back to food that still cooks does nothing: the dial neither stirs nor starts again.
TEST_F(LevelFlow, AStationThatStillCooksIsLeftAsItIs) {
    Play(3, [](Driver& game) {
        Visit(game, "Bun01");
        ASSERT_EQ(Level().GetFoodStatus(Bun01), Status::NotGoodFood);
        // The one dial that shows.
        Ref<Node> dial;
        for (const Ref<Timer> timer : Node::FindActive("GameView")->GetAllInChildren<Timer>()) {
            if (timer->node->IsActiveSelf()) dial = timer->node;
        }
        ASSERT_TRUE(dial);
        const Ref<Node> clock = dial->FindDeep("clock"), pointer = dial->FindDeep("pointer");
        // She has to leave first, so that the next tap on Bun01 is a real return to the station.
        // The hand's angle is taken while she is away.
        Visit(game, "teacup");
        const Quat hand = pointer->LocalRotation();
        ASSERT_TRUE(game.TapOn("Bun01"));
        ASSERT_TRUE(game.StepUntil([] { return PlayerManager::Instance->GetPlayer(PlayerId::Manager)->HasArrived(); }));
        // The hand has moved on from where it was, so the return has not frozen the cooking.
        EXPECT_NE(pointer->LocalRotation(), hand) << "the batch cooks on";
        // Looks at 40 ticks one by one and compares exactly, so that even a short wobble or swell
        // of the clock is caught.
        for (int tick = 0; tick < 40; ++tick, game.Step(Time::kDelta)) {
            ASSERT_EQ(clock->LocalRotation(), Quat(1, 0, 0, 0));
            ASSERT_EQ(clock->LocalScale(), Vec3(1));
        }
        EXPECT_EQ(Level().GetFoodStatus(Bun01), Status::NotGoodFood);
    });
}

// A tap while she walks sends her elsewhere, and only where she arrives is acted on.
TEST_F(LevelFlow, OfTwoQuickTapsTheShopkeeperActsOnTheSecond) {
    Play(3, [](Driver& game) {
        ASSERT_TRUE(game.TapOn("Bun01"));
        // Short enough that she is still on her way to the bun when the second tap comes.
        game.Step(0.3f);
        ASSERT_TRUE(game.TapOn("teacup"));
        ASSERT_TRUE(game.StepUntil([] { return PlayerManager::Instance->GetPlayer(PlayerId::Manager)->HasArrived(); }));
        game.Step(0.1f);
        // The bun was never put on, while the cup was taken, which makes Tea the next piece.
        EXPECT_EQ(Level().GetFoodStatus(Bun01), Status::NotFire);
        EXPECT_EQ(Level().mComposeBubble->NextPice(), TeaPice::Tea);
        EXPECT_FALSE(Node::FindActive("GameView")->FindDeep("WalkMarker")) << "no arrow marks where she goes";
    });
}

TEST_F(LevelFlow, EachHelperCardIsSpentOnlyWhenItHelps) {
    Play(4, [](Driver& game) {
        CardManager& cards = CardManager::Instance();
        // Tells whether the card was spent. One of each is added below, so a count of zero after
        // the tap means that it was used up; the 0.6 s gives the card time to act.
        const auto play = [&](const char* button, const char* card) {
            EXPECT_TRUE(game.TapOn(button));
            game.Step(0.6f);
            return cards.GetToolCardNum(card) == 0;
        };
        // With no card in hand yet, the tap brings up a tip instead.
        ASSERT_TRUE(game.TapOn("Fast"));
        EXPECT_TRUE(game.Find("fast_tip/label"));
        for (const char* card : {"MustVIP", "NoFail", "ResetPatience", "FastFinish"}) cards.AddToolCard(card, 1);
        // Nothing cooks and nothing is burnt, so neither card can help and both must be kept. The
        // second is still tried, because the first call has to give false.
        EXPECT_FALSE(play("Fast", "FastFinish") || play("Burnt", "NoFail"));

        // Now something cooks, so the same card works: the BBQ is good at once and the badge falls
        // to 0, while the untouched NoFail still shows 1.
        Visit(game, "grill");
        EXPECT_TRUE(play("Fast", "FastFinish"));
        EXPECT_EQ(Level().GetFoodStatus(BBQ), Status::GoodFood);
        const auto count = [&](std::string_view card) { return game.Find(fmt::format("{}/badge/count", card))->text; };
        EXPECT_EQ(count("Fast"), "0");
        EXPECT_EQ(count("Burnt"), "1");
        // Food left on the grill goes on from good to burnt, which gives the second card something
        // to mend.
        ASSERT_TRUE(game.StepUntil([] { return Level().GetFoodStatus(BBQ) == Status::BurntFood; }));
        EXPECT_TRUE(play("Burnt", "NoFail"));
        EXPECT_EQ(Level().GetFoodStatus(BBQ), Status::GoodFood);

        const Ref<Player> first = Guests().at(0);
        // Enough patience must be gone for a refill to show. Afterwards up to one point may be
        // missing, as it goes on draining during the 0.6 s after the tap.
        ASSERT_LT(first->GetBleed(), first->GetMaxBleed() - 10);
        EXPECT_TRUE(play("Sufferance", "ResetPatience"));
        EXPECT_GT(first->GetBleed(), first->GetMaxBleed() - 1);

        EXPECT_TRUE(play("CallVIP", "MustVIP"));
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        EXPECT_GT(Level().mCurLevelPearl, 0);
    });
}

// The window's own loop holds the game while it is behind others; the level itself opens no pause of its own.
TEST_F(LevelFlow, AWindowBehindOthersOpensNoPauseAndPlayGoesOn) {
    Play(5, [](Driver& game) {
        // Gives the first guest time to come in, so that there is patience to watch.
        game.Step(8);
        const Ref<Player> guest = Guests().at(0);
        game.SetFocused(false);
        EXPECT_FALSE(game.Find("pause/frame/start_icon"));
        game.SetFocused(true);
        EXPECT_FALSE(GuestManager::IsPauseGame());
        // Taken after the focus is back, so that the fall below shows patience draining in play
        // that has gone on, with nothing tapped to resume it.
        const float patience = guest->GetBleed();
        game.Step(1.5f);
        EXPECT_LT(guest->GetBleed(), patience);
    });
}

TEST_F(LevelFlow, EveryPauseStopsPatienceAndLeavingSavesNothing) {
    Play(5, [](Driver& game) {
        const EventLog events;
        game.Step(8);
        const Ref<Player> guest = Guests().at(0);
        // Three ways to pause, each with the button that ends it: the pause panel, the task's
        // window and the question whether to leave.
        for (const auto& [open, close] : {std::pair{"pauseButton", "start_icon"},
                                          {"task_tip", "P001Task/frame/close"},
                                          {"commonUI/home", "stay"}}) {
            ASSERT_TRUE(game.TapOn(open)) << open;
            // Taken once the pause is on, and compared exactly after three seconds, so not even
            // one tick of draining is let through.
            const float patience = guest->GetBleed();
            game.Step(3);
            EXPECT_EQ(guest->GetBleed(), patience) << open;
            ASSERT_TRUE(game.TapOn(close)) << close;
            game.Step(1.5f);
            // Over the 1.5 s after closing, the guest must lose between 1.0 and 1.6. That shows
            // play has resumed, with room for a pause that takes a moment to end.
            EXPECT_NEAR(patience - guest->GetBleed(), 1.3f, 0.3f) << open;
        }

        // The question is the same whatever the level has earned so far.
        Level().mCurLevelAddCoin = 23;
        ASSERT_TRUE(game.TapOn("commonUI/home"));
        game.Step(0.5f);
        EXPECT_TRUE(game.Find("LeaveTip/frame/tip") && !game.Find("LeaveTip/frame/loss"));
        ASSERT_TRUE(game.TapOn("leave"));
        EXPECT_TRUE(ReachesHome(game));
        // One entry and no more, with the second field left open to any digits. The third field is
        // 0 for a level that is left; a failed one gives 2 there.
        EXPECT_THAT(events["levelEnd"], ElementsAre(MatchesRegex("1,[0-9]+,0,,,0,0,0,0")));
        EXPECT_EQ(MainData::instance().GetMainLevel(), 5);
    });
}

TEST_F(LevelFlow, HeartsDrainFromTheLastAndTheGuestTurnsAngryOnceBetweenRefills) {
    Play(3, [](Driver& game) {
        // A guest still walking in, or with the bubble hidden, is not ready to be measured.
        ASSERT_TRUE(game.StepUntil([] { return !Guests().at(0)->IsHideBubble() && Guests().at(0)->HasArrived(); }));
        const Ref<GuestBubble> bubble = Guests().at(0)->GetBubbleTessel();
        int outbursts = 0;
        bubble->BleedToPercent20Callback.Add(kNoOwner, [&] { ++outbursts; });
        // Writes the five hearts as a row of signs, so one comparison checks both how many show
        // and which ones, and a failure prints the whole row.
        const auto hearts = [&] {
            std::string row;
            for (const char place : std::string_view("12345"))
                row += bubble->node->FindDeep(std::string("heart") + place)->IsActiveSelf() ? '+' : '-';
            return row;
        };
        const auto drainTo = [&](float share) {
            return game.StepUntil([&] { return bubble->GetBleed() < share * bubble->GetMaxBleed(); }, 100);
        };

        // Part of a heart still shows as one: 0.7 of five is 3.5 and shows four, 0.1 of five is
        // 0.5 and shows one. The second round proves that a refill readies the outburst again, and
        // that each drain adds exactly one.
        for (const int round : {1, 2}) {
            ASSERT_TRUE(drainTo(0.7f));
            EXPECT_EQ(hearts(), "++++-");
            ASSERT_TRUE(drainTo(0.1f));
            EXPECT_EQ(hearts(), "+----");
            EXPECT_EQ(outbursts, round);
            // Three hearts at 0.6 s is a look at the row while it still fills. Round two finds
            // four hearts at 0.7 of the full amount, so the patience itself was put back above
            // that.
            bubble->ResetBleed(false);
            game.Step(0.6f);
            EXPECT_EQ(hearts(), "+++--");
        }
    });
}

TEST_F(LevelFlow, GuestsKeepComingWhenTheClockIsSetBack) {
    Play(3, [](Driver& game) {
        // An hour back. If the interval were measured by the date alone, the next group would be
        // an hour late.
        game.GetClock().ShiftDate(-3600);
        // The loop looks at the clock every 0.1 s, and the clock counts whole seconds, so the next group may come up
        // to a second after the interval.
        game.Step(static_cast<float>(GuestConfigByte::At(3).GuestTime) + 1);
        // The guest who was there at the start and the one that came after the interval.
        EXPECT_EQ(Guests().size(), 2u);
    });
}

TEST_F(LevelFlow, OnlyAWatchedVideoContinuesAFailedLevel) {
    Play(15, [](Driver& game) {
        const EventLog events;
        ASSERT_TRUE(PlayTo(game, Chef::Idle, "GameLose"));
        // A video broken off gives nothing, so the window of failure must still be open
        // afterwards.
        game.GetGame().GetHost().videoMode = VideoMode::Cancel;
        WatchVideo(game, "continue");
        EXPECT_TRUE(game.IsOpen("GameLose"));

        game.GetGame().GetHost().videoMode = VideoMode::Complete;
        WatchVideo(game, "continue");
        // Long enough to show that the level really runs on and does not fail again at once or
        // stay paused.
        game.Step(20);
        EXPECT_FALSE(game.IsOpen("GameLose") || Level().IsPause);

        ASSERT_TRUE(PlayTo(game, Chef::Idle, "GameLose"));
        ASSERT_TRUE(game.TapOn("GameLose/frame/close"));
        EXPECT_TRUE(ReachesHome(game));
        // The level failed twice, yet one end is logged: the failure that was continued does not
        // count as an end.
        EXPECT_THAT(events["levelEnd"], ElementsAre(MatchesRegex("1,[0-9]+,2,,,0,1,0,1")));
        EXPECT_EQ(MainData::instance().GetMainLevel(), 15);
    });
}

TEST_F(LevelFlow, WasteAndBurningFailTheirTasksAndTheTaskPaysAfterAContinue) {
    Play(9, [](Driver& game) {
        // Takes sugar and throws it away as often as the table says the task bears no more. The
        // count is read from the table, so the test follows a change there.
        for (int wasted = 0; wasted < GuestConfigByte::At(9).NotDeleteTrayFood; ++wasted) {
            Visit(game, "stick");
            ASSERT_TRUE(game.TapOn("slot1"));
        }
        // The button to continue belongs to a failed level, so this tap also proves that the waste
        // has failed the task.
        WatchVideo(game, "continue");
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        // Exactly the reward, so it is paid once and in full in spite of the failure before.
        EXPECT_EQ(GameDataManager::GetPearlNumber(), GuestConfigByte::At(9).TaskRewardPearl);
    });
    // Both buns are put on and nobody takes them off, so they burn and the level is lost. After
    // the video the batch must be good again, not burnt.
    Play(17, [](Driver& game) {
        Visit(game, "Bun01");
        Visit(game, "Bun02");
        ASSERT_TRUE(PlayTo(game, Chef::Idle, "GameLose"));
        WatchVideo(game, "continue");
        EXPECT_EQ(Level().GetFoodStatus(Bun01), Status::GoodFood);
        EXPECT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
    });
}

TEST_F(LevelFlow, TheBillsVideoAddsCoinsToThreeStars) {
    Play(3, [](Driver& game) {
        const EventLog events;
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        const int earned = Level().mCurLevelAddCoin, bonus = GuestConfigByte::At(3).EndGameAddCoin;
        // With three stars there are none left to add, so the bill offers coins instead.
        EXPECT_FALSE(game.Find("moreStars"));
        EXPECT_EQ(game.Find("moreCoins/row/label")->text, std::to_string(bonus));
        WatchVideo(game, "moreCoins");
        EXPECT_EQ(game.Find("PopUpBill/frame/coins/label")->text, std::to_string(earned)) << "what the guests paid";
        // The last two fields are the coins gained and the total after them. With 20 earned and a
        // bonus of 10, the entries would be "1,20,20" and "4,10,30": the wallet began empty, and
        // the two sums are paid apart.
        EXPECT_THAT(events["gotTael"],
                    ElementsAre(fmt::format("1,{0},{0}", earned), fmt::format("4,{},{}", bonus, earned + bonus)));
        // The video adds coins but must not count the win a second time.
        EXPECT_EQ(AchievementManager::Instance().FindData(AchievementKey::kThreeStars)->currentTime, 1);
    });
}

// The video pays the bill as its close would, so the way home is the same and the first level's gift greets it there.
TEST_F(LevelFlow, TheFirstLevelsGiftFollowsTheBillsVideo) {
    Play(1, [](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        // The bill has one video or the other, by the stars earned, so the test takes the one that
        // is there.
        WatchVideo(game, Hud().mGetStarCount == 3 ? "moreCoins" : "moreStars");
        ASSERT_TRUE(ReachesHome(game));
        EXPECT_TRUE(game.StepUntil([&] { return game.IsOpen("ShowGift"); }, 10));
        EXPECT_TRUE(VNGameManagerTessel::isItemGetted(GuestConfigByte::At(1).UnlockDress));
    });
}

// A quick tap just as the bill has come takes, in each of its first frames.
TEST_F(LevelFlow, TheBillTakesATapFromItsFirstFrame) {
    // A tap pays the bill and ends the level, so each delay needs a level of its own. For zero
    // frames the tap falls on the very frame in which PlayTo returned.
    for (const int frames : {0, 1, 2, 3}) {
        Play(20, [frames](Driver& game) {
            ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
            // The bill is the window opened last, hence the back of the list.
            const Ref<PopupWindowBase> bill = PopupWindowBase::GetOpenedWind().back();
            ASSERT_EQ(bill->State(), WindowState::ShowComplete);
            game.Step(static_cast<float>(frames) * Time::kDelta);
            const auto close = game.Find("PopUpBill/frame/close");
            ASSERT_TRUE(close && close->tappable);
            ASSERT_TRUE(PBase::IsSceneTouchEable());
            // Pressed and let go with no step in between, so no frames pass beyond those counted.
            // Touch being shut off afterwards is the sign that the tap was taken.
            game.Down(close->rect.Center());
            game.Up();
            EXPECT_FALSE(PBase::IsSceneTouchEable()) << frames << " frames in, the bill is being paid";
        });
    }
}

// Guests who take their food away pay at the counter, by the phone's left edge.
TEST_F(LevelFlow, WhatEachGuestPaysIsShownWhollyOnThePhone) {
    Play(3, [](Driver& game) {
        int shown = 0;
        std::set<std::string> cut;
        // Looks at whichever payment texts are up and notes those that cross the left or right
        // edge. It gives false throughout, so it never ends the play that it watches.
        const auto watch = [&] {
            for (const std::string_view part : {"Text/bill", "Text/bill/icon", "Text/pearls", "Text/pearls/icon"}) {
                const auto seen = game.Find(part);
                if (!seen) continue;
                ++shown;
                if (seen->rect.x < 0 || seen->rect.x + seen->rect.width > Screen::Size().x)
                    cut.insert(fmt::format("{} at {}", part, seen->rect.x));
            }
            return false;
        };
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, watch);
        // Without this the test would pass even if no payment had ever been shown.
        EXPECT_GT(shown, 0);
        EXPECT_THAT(cut, IsEmpty());
    });
}

// The line of thanks follows the coins alone; the video that makes up the stars leaves it as it was.
TEST_F(LevelFlow, TheBillsLineFollowsItsCoinsAndItsVideoOnlyAddsStars) {
    for (const int coins : {12, 0}) {
        Play(3, [coins](Driver& game) {
            // The coins are set by hand and the chef stays idle, so the two runs differ in the
            // coins and not in how the guests were served.
            Level().mCurLevelAddCoin = coins;
            ASSERT_TRUE(PlayTo(game, Chef::Idle, "PopUpBill"));
            game.Step(1);
            // Each of the two asks for one ribbon and for the absence of the other, so a bill
            // showing both or neither fails.
            const auto thanks = [&] { return game.Find("successText/ribbon") && !game.Find("failText/ribbon"); };
            const auto regrets = [&] { return !game.Find("successText/ribbon") && game.Find("failText/ribbon"); };
            EXPECT_TRUE(coins > 0 ? thanks() : regrets()) << coins;
            EXPECT_FALSE(game.Find("replayNote"));
            // An idle chef falls short of three stars, so this is the video that is offered; it
            // brings the level to three even with no coins earned.
            WatchVideo(game, "moreStars");
            EXPECT_TRUE(coins > 0 ? thanks() : regrets()) << coins;
            EXPECT_TRUE(ReachesHome(game));
            EXPECT_EQ(MainData::instance().GetMainLevelStar(3), 3);
        });
    }
}

// The bill pays when it closes. A game closed while it shows, or killed once it has come, pays at the next launch.
TEST_F(LevelFlow, ALevelWonIsNotLostByClosingTheGameAtItsBill) {
    // The figures pass from one run of the game to the next through this file beside the profile's
    // own data, not through a captured variable.
    const std::string expected = profile.Path() + "/expected-after-the-bill";
    Enter(2, [&](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        game.Step(1);
        ASSERT_GT(Hud().mGetStarCount, 0);
        // The worker writes in its own time, which a loaded machine stretches.
        const auto written = [&] { return Saved().contains("P001_UnpaidBill"); };
        // Waits in real time, up to 100 times 50 ms, or five seconds. Stepping the game would not
        // help, as the write happens on another thread.
        for (int wait = 0; wait < 100 && !written(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_TRUE(written()) << "a kill now would lose the level";
        // The bill is not yet paid, so the level's gains are added to what is owned now. The
        // stream is a temporary and closes at the end of the statement, so the file is complete
        // before the game goes down with its bill still open.
        std::ofstream(expected) << GameDataManager::GetCoinNumber() + Level().mCurLevelAddCoin << ' '
                                << GameDataManager::GetPearlNumber() + Level().mCurLevelPearl << ' '
                                << Hud().mGetStarCount;
    });
    // Started without entering a level, so whatever has been paid by the time the main page shows
    // was paid by the launch itself. The values are read in the order they were written.
    Launch([&](Driver& game) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        int coins = 0, pearls = 0, stars = 0;
        std::ifstream(expected) >> coins >> pearls >> stars;
        EXPECT_EQ(GameDataManager::GetCoinNumber(), coins);
        EXPECT_EQ(GameDataManager::GetPearlNumber(), pearls);
        EXPECT_EQ(MainData::instance().GetMainLevelStar(2), stars);
        EXPECT_EQ(MainData::instance().GetMainLevel(), 3);
    });
    // A third launch must find nothing left to pay, or the same win would be paid again.
    Launch([](Driver& game) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        EXPECT_FALSE(Prefs::HasKey("P001_UnpaidBill")) << "it is paid once";
    });
}

// The opening words, the tips and the day's end fade only their words, each rising on its own, and then go.
TEST_F(LevelFlow, FloatingNotesFadeOnlyTheirWordsEachRisingOnItsOwn) {
    Enter(3, [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        const Ref<Node> gameUI = PlayerManager::Instance->GameUI;
        Scenes::FindFirst<P001>()->ShowStartGameTxt();
        ChefUI::Instance->ShowVipTip();
        ChefUI::Instance->ShowLevelTip();
        const Ref<Node> end = GameUtil::InstantiateDump("UI/P001_Chef/UI/EndGame.blueprint", gameUI);
        ASSERT_TRUE(end);
        bool called = false;
        end->Get<EndGame>()->RefreshTxt(3, {end, [&] { called = true; }});
        // Finds the copy that is showing, passing over children of the same name that are
        // inactive. It gives an empty Ref when there is none, which the check on each note below
        // catches.
        const auto shownCopy = [](std::string_view name) {
            for (const Ref<Node> child : ChefUI::Instance->node->Children())
                if (child->name == name && child->IsActive()) return child;
            return Ref<Node>();
        };
        struct Note {
            Ref<Node> node;
            float delay, seconds, rise;
        };
        // In the order of their fades' middles.
        const Note notes[] = {{end, 0.5f, 2, 50},
                              {gameUI->Find("StartGame"), 2, 2, 50},
                              {shownCopy("vip_tip"), 3, 1, 50},
                              {shownCopy("level_tip"), 3, 1, 30}};
        struct Seen {
            Vec3 at;
            std::vector<std::pair<Ref<Label>, float>> words;
        };
        // Where each note and its words stand is kept before time runs on, as the rise is measured
        // from there.
        std::vector<Seen> seen;
        for (const Note& note : notes) {
            ASSERT_TRUE(note.node);
            Seen each{note.node->LocalPosition(), {}};
            for (const Ref<Label> label : note.node->GetAllInChildren<Label>())
                each.words.emplace_back(label, label->node->LocalPosition().y);
            ASSERT_FALSE(each.words.empty()) << note.node->name;
            seen.push_back(each);
        }
        const double start = game.Elapsed();
        for (std::size_t i = 0; i < std::size(notes); ++i) {
            SCOPED_TRACE(notes[i].node->name);
            const Note& note = notes[i];
            // Steps to the middle as measured from the common start, not from the note before, so
            // small errors in stepping do not add up. For the last note this is a step of about
            // zero.
            game.Step(static_cast<float>(start + note.delay + note.seconds / 2 - game.Elapsed()));
            const Seen& each = seen[i];
            for (const Ref<CanvasGroup> group : note.node->GetAllInChildren<CanvasGroup>())
                EXPECT_EQ(group->alpha, 1) << "nothing around the words fades";
            EXPECT_EQ(note.node->LocalPosition(), each.at) << "the note itself stays";
            for (const auto& [label, y] : each.words) {
                // Halfway through, the words must be clearly neither whole nor gone, and clearly
                // on their way up: for a rise of 50, between 10 and 40. The wide margins leave
                // room for easing and for the length of a frame.
                EXPECT_GT(label->Alpha(), 0.2f);
                EXPECT_LT(label->Alpha(), 0.8f);
                EXPECT_GT(label->node->LocalPosition().y, y + note.rise * 0.2f);
                EXPECT_LT(label->node->LocalPosition().y, y + note.rise * 0.8f);
            }
        }
        // The last look was at about 3.5 s and the latest fades end at 4 s, so by now they are all
        // over.
        game.Step(2);
        EXPECT_TRUE(called);
        // A Ref tests false once its node is destroyed, so the notes must be gone, not just
        // hidden.
        for (const Note& note : notes) EXPECT_FALSE(note.node) << "each is gone at its end";
    });
}

// The opening words come as play begins, on a story level too, before the story guests have come in.
TEST_F(LevelFlow, OnAStoryLevelTheOpeningWordsComeAsPlayBegins) {
    Enter(2, [](Driver& game) {
        bool told = false;
        // `told` stays true once any line of dialogue has been seen, so a story that came and went
        // before the title would be noticed too.
        ASSERT_TRUE(PlayUntil(game, Chef::Idle, [&] {
            told = told || !Said(game).empty();
            return game.Find("StartGame/title").has_value();
        }));
        EXPECT_FALSE(told);
        EXPECT_TRUE(Scenes::FindFirst<P001>()->IsPlaying());
    });
}

TEST_F(LevelFlow, AStoryEndsByTimeByTapsOrBySkippingAndThenTheHudComes) {
    using Ending = std::function<void(Driver&)>;
    // Three ways for the story to end: its own time, one tap for each of its two lines, and the
    // button that skips it.
    for (const Ending& end : std::vector<Ending>{
             [](Driver& game) { game.Step(8.1f); },
             [](Driver& game) { EXPECT_TRUE(game.TapOn("Dialog/mask") && game.TapOn("Dialog/mask")); },
             [](Driver& game) { EXPECT_TRUE(game.TapOn("jump")); },
         }) {
        Play(6, [&](Driver& game) {
            ASSERT_TRUE(game.StepUntil([&] { return !Said(game).empty(); }));
            EXPECT_FALSE(Hud().node->IsActive());
            int endings = 0;
            Scenes::FindFirst<P001_Talk>()->TalkDelegate.Add(kNoOwner, [&] { ++endings; });
            end(game);
            game.Step(0.1f);
            EXPECT_TRUE(Hud().node->IsActive() && !Level().IsStory && !game.Find("jump"));
            // Longer than the story takes by itself. If a timer were left running after a tap or a
            // skip, it would end the story a second time in this span.
            game.Step(9);
            EXPECT_EQ(endings, 1);
        });
    }
}

// Level 6's Princess speaks in the high voice and her General in the low one; the table names no guest's own voice.
TEST_F(LevelFlow, AStoryLineSpeaksInTheHighVoiceForZeroAndTheLowOneOtherwise) {
    Enter(6, [](Driver& game) {
        // Guards the test's own ground: one sign for each line, 0 for the first and 1 for the
        // second.
        ASSERT_EQ(GuestConfigByte::At(6).Male, "0#1");
        ASSERT_TRUE(PlayUntil(game, Chef::Idle, [&] { return !Said(game).empty(); }));
        EXPECT_TRUE(SoundUtils::IsPlaySoundEffect("Main:001"));
        ASSERT_TRUE(game.TapOn("Dialog/mask"));
        EXPECT_TRUE(SoundUtils::IsPlaySoundEffect("Main:005"));
        EXPECT_FALSE(SoundUtils::IsPlaySoundEffect("Main:001")) << "the first line's voice stops";
    });
}

// Without spots enough the story never comes, and neither does the HUD that it brings in; the level is played all
// the same.
TEST_F(LevelFlow, AStoryWithMissingLinesOrTooFewSpotsStillLetsTheLevelBePlayed) {
    struct Flaw {
        std::function<void(GuestConfig&)> spoil;
        bool isStoryTold;
    };
    // The rows are a story with no text, one with a single line and no voices, and one with a
    // single spot to stand on. The first two are still told; the last is not.
    for (const Flaw& flaw : std::vector<Flaw>{
             {[](GuestConfig& row) { row.vip_dialog = ""; }, true},
             {[](GuestConfig& row) { row.vip_dialog = "Only one line", row.Male = ""; }, true},
             {[](GuestConfig&) { Level().InitStoryRegionList({Level().story.PlayerPos.front()}); }, false},
         }) {
        Enter(6, [&](Driver& game) {
            ASSERT_TRUE(game.StepUntil([&] { return game.IsOpen("Upgrade"); }));
            // Done while the Upgrade window is open: the level already exists, which the third
            // flaw needs, and play has not begun yet.
            flaw.spoil(const_cast<GuestConfig&>(GuestConfigByte::At(6)));
            ASSERT_TRUE(StartPlay(game));
            // Where no story comes the HUD does not come either, so waiting for it would fail;
            // that case goes straight on to play.
            if (flaw.isStoryTold) {
                EXPECT_TRUE(game.StepUntil([] { return Hud().node->IsActive() && !Level().IsStory; }, 15));
            }
            ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
            EXPECT_EQ(Level().mCurLevelPearl, 2) << "the party was served all the same";
        });
    }
}

TEST_F(LevelFlow, TheClosingStoryComesEvenIfTheShopkeeperWasOnHerWayToTheCounter) {
    Play(MainData::kLastLevel, [](Driver& game) {
        // Stops when the guests served and those who gave up make up the level's whole number,
        // before the bill has come.
        ASSERT_TRUE(PlayUntil(game, Chef::Good, [] {
            return Hud().mCompelteGuestCount + Level().TimeOutGuestCount == Hud().mCurLevelSumGuestCount;
        }));
        ASSERT_TRUE(game.TapOn("teacup"));
        ASSERT_TRUE(game.StepUntil([] { return Level().IsPause; }));
        const Ref<Player> shopkeeper = PlayerManager::Instance->GetPlayer(PlayerId::Manager);
        // Sends her to the counter by hand while the level is already held, so that she is surely
        // on her way when the bill is closed. The next line makes sure of it.
        shopkeeper->WalkTo(Level().GetChefPos(ChefToPosName::Bill), ToDestinationState::EnterManagerCheckOut);
        ASSERT_FALSE(shopkeeper->HasArrived());
        ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));

        ASSERT_TRUE(game.StepUntil([&] { return !Said(game).empty(); }));
        // The closing story has a row of its own in the table, and what is said first must be the
        // beginning of that row's text.
        EXPECT_TRUE(GuestConfigByte::At(MainData::kClosingStoryRow).vip_dialog.starts_with(Said(game)));
        EXPECT_FALSE(game.Find("jump"));
        EXPECT_TRUE(game.TapOn("Dialog/mask", 0) && game.TapOn("Dialog/mask", 0));
        EXPECT_TRUE(ReachesHome(game));
        // There is no level after the last, so winning it must not move the lock beyond it.
        EXPECT_EQ(MainData::instance().LevelLock, MainData::kLastLevel);
    });
}

// Only the task waits for a pause to end, so that it does not open over the question whether to leave; a level without
// one begins at once.
TEST_F(LevelFlow, APauseAtTheStartHoldsOnlyTheTask) {
    for (const int level : {3, 5}) {
        Enter(level, [level](Driver& game) {
            ASSERT_TRUE(game.StepUntil([&] { return game.IsOpen("Upgrade"); }));
            const bool hasTask = GuestManager::IsTaskLevel(level);
            // Makes sure that the two levels still differ as the test needs: 3 without a task, 5
            // with one.
            ASSERT_EQ(hasTask, level == 5);
            ASSERT_TRUE(game.TapOn("Upgrade/frame/start"));
            // Paused right after the tap on start, before the task has had time to open.
            GuestManager::PauseGame();
            game.Step(8);
            EXPECT_EQ(Scenes::FindFirst<P001>()->IsPlaying(), !hasTask) << level;
            EXPECT_FALSE(game.IsOpen("P001Task"));
            GuestManager::ResumeGame();
            // On level 5 the task must open within the limit. On level 3 both sides are false, so
            // this holds at once.
            EXPECT_TRUE(game.StepUntil([&] { return game.IsOpen("P001Task") == hasTask; }, 2));
        });
    }
}

// The gifts of level 7 are the decorations' second levels: every decoration takes it, one raised higher too, and all
// are owned.
TEST_F(LevelFlow, ALevelsDecorationsTakeItsGiftAndAreOwned) {
    Enter(7, [](Driver& game) {
        Prefs::SetInt(PrefKeys::kUpgradeDefault, 1);
        // Raised above the gift on purpose: after the start it must stand at 2 like the others,
        // not stay at 3.
        Prefs::SetInt("Abacus", 3);
        ASSERT_TRUE(StartPlay(game));
        for (const std::string decoration : UpgradeData::UpgradeDecorateList) {
            EXPECT_EQ(UpgradeData::instance().GetUpgrageLockLevel(decoration), 2) << decoration;
            EXPECT_TRUE(VNGameManagerTessel::isItemGetted(decoration + "_2")) << decoration;
        }
    });
}

TEST_F(LevelFlow, DecorationsGoUpOnceAndBoughtUpgradesAreShownOnce) {
    // The same level entered twice: the first time six unlocks are logged, the second time none,
    // since the decorations already have them. The wall is at level 2 both times.
    for (const size_t unlocks : {6, 0}) {
        Enter(7, [unlocks](Driver& game) {
            const EventLog events;
            ASSERT_TRUE(StartPlay(game));
            EXPECT_EQ(events["unlockItem"].size(), unlocks);
            EXPECT_EQ(UpgradeData::instance().GetUpgrageLockLevel("Wall"), 2);
        });
    }
    Enter(7, [](Driver& game) {
        ASSERT_TRUE(game.StepUntil([&] { return game.IsOpen("Upgrade"); }));
        // The upgrade is set before play is started and its mark in ChangeKey after the tap. Once
        // play has begun, the tray must hold four and the marks must be cleared, so that they are
        // not shown again.
        UpgradeData::instance().SetUpgradwLockLevel("Tray", 2);
        ASSERT_TRUE(game.TapOn("Upgrade/frame/start"));
        UpgradeData::instance().ChangeKey["Tray"] = 2;
        ASSERT_TRUE(StartPlay(game));
        EXPECT_EQ(Hud().MaxFoodNum, 4);
        EXPECT_TRUE(UpgradeData::instance().ChangeKey.empty());
    });
}

}  // namespace
}  // namespace lk
