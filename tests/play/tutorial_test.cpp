/*
 * Runs the first level's tutorial with a scripted chef and checks what the player is shown and
 * what taps do at its steps. The fixture reads the current step from the Hint in the scene, and
 * most tests watch from inside the condition they hand to PlayUntil, noting offences in a set, a
 * flag or a counter and judging them once play has stopped. Tests of the whole lesson and of its
 * layout run on a phone's and on a tablet's shape; the others are about single steps and run once.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/os/screen.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/state/game_data_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/tutorial/hint.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "play/event_log.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

using testing::ElementsAre;

class Tutorial : public RestaurantTest {
protected:
    // None while no hint is shown.
    static std::optional<HintStep> Step() {
        const Ref<Hint> hint = Scenes::FindFirst<Hint>();
        // An empty optional equals no HintStep, so callers can compare the result with a step
        // without first asking whether a hint is there.
        return hint ? std::optional(hint->mHintStep) : std::nullopt;
    }
    // The box of the words shown, which is one of several styles.
    static std::optional<Rect> Words(const Driver& game) {
        // The first style found is the one measured, and the rest are not looked at.
        for (const char* bar : {"Content/bar", "Content/bar_s", "Content/bar_s2", "Content/bar_s3", "Content/bar_s4"})
            if (const auto shown = game.Find(bar)) return shown->rect;
        return std::nullopt;
    }
    // Taps as a good chef would on the way, so the steps before the wanted one are passed
    // properly. To let something go wrong at a step, tests use StepUntil from there instead, which
    // does not play.
    static bool PlayToStep(Driver& game, HintStep step) {
        return PlayUntil(game, Chef::Good, [step] { return Step() == step; });
    }
};

// SetUp runs before the body of each test, so the shape is in place before the first Launch.
class TutorialInBothShapes : public Tutorial, public testing::WithParamInterface<ScreenShape> {
    void SetUp() override { UseShape(GetParam()); }
};
// The shape's name becomes the end of the test's name, which tells in a report which of the two
// failed.
INSTANTIATE_TEST_SUITE_P(, TutorialInBothShapes, testing::Values(ScreenShape::Phone, ScreenShape::Tablet),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

// The first launch plays to the bill and closes it; the second changes no options and checks that
// the progress was kept.
TEST_P(TutorialInBothShapes, FollowingTheHandLeadsFromTheFirstLaunchToTheSecondLevel) {
    Launch([](Driver& game) {
        const EventLog events;
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        std::vector<std::string> lessons = events["newGuide"];
        // Events that start with "0" are dropped, and what is left must match in order and number,
        // repeats included.
        std::erase_if(lessons, [](const std::string& event) { return event.starts_with("0"); });
        EXPECT_THAT(lessons,
                    ElementsAre("1,1", "1,2", "1,3", "1,5", "1,5", "1,5", "1,4", "1,11", "1,4", "1,6", "1,3", "1,7"));
        EXPECT_EQ(Scenes::FindAll<Player>().size(), 1u) << "only the shopkeeper stays";
        EXPECT_EQ(ChefDataManager::Instance->mCurLevelPearl, 2);

        // Read while the bill is still open. The balance must be 0 until the bill is closed and
        // exactly this much afterwards, so the level's coins are paid at the closing and only
        // once.
        const int earned = ChefDataManager::Instance->mCurLevelAddCoin;
        EXPECT_EQ(GameDataManager::GetCoinNumber(), 0);
        ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));
        EXPECT_EQ(GameDataManager::GetCoinNumber(), earned);
        EXPECT_TRUE(ReachesHome(game));
    });
    Launch([](Driver& game) {
        ASSERT_TRUE(ReachesHome(game));
        EXPECT_EQ(MainData::instance().GetMainLevel(), 2);
        EXPECT_EQ(MainData::instance().GetMainLevelStar(1), 3);
    });
}

TEST_P(TutorialInBothShapes, TheHandAndTheWordsAreAlwaysWhollyOnTheScreen) {
    Launch([](Driver& game) {
        const Vec2 size = Screen::Size();
        // Find reports places in the picture's coordinates, so the screen's bounds are converted
        // to them before anything is compared.
        const Rect screen = game.ToPicture({0, 0, size.x, size.y});
        // Touching the edge still counts as being on the screen.
        const auto isWhollyOn = [&](const Rect& shown) {
            return shown.x >= screen.x && shown.y >= screen.y && shown.Max().x <= screen.Max().x &&
                   shown.Max().y <= screen.Max().y;
        };
        // A set, because the condition runs again and again during a step and one entry for each
        // step is enough to read.
        std::set<std::string> cut;
        bool hasBegun = false;
        ASSERT_TRUE(PlayUntil(game, Chef::Good, [&] {
            if (const auto hand = game.Find("RefHand/hand/finger/HandClick"); hand && !isWhollyOn(hand->rect))
                cut.insert(fmt::format("the hand at {}", EnumName(*Step())));
            if (const auto words = Words(game); words && !isWhollyOn(*words))
                cut.insert(fmt::format("the words at {}", EnumName(*Step())));
            // IsNewGuide may be false before the first hint as well as after the last. Without
            // this latch, play could stop at the start with nothing looked at.
            hasBegun = hasBegun || Step().has_value();
            return hasBegun && !GuestManager::IsNewGuide();
        }));
        EXPECT_THAT(cut, testing::IsEmpty());
    });
}

// A word under the hand cannot be read, so the hand points from beside the words.
TEST_P(TutorialInBothShapes, TheHandNeverCoversTheWords) {
    Launch([](Driver& game) {
        std::set<std::string> covered;
        bool hasBegun = false;
        ASSERT_TRUE(PlayUntil(game, Chef::Good, [&] {
            const auto hand = game.Find("RefHand/hand/finger/HandClick");
            // All five styles are tried, not just the first one found, and the text is compared
            // instead of its box: the hand may lie over the box's margin but not over the words.
            for (const char* bar :
                 {"Content/bar", "Content/bar_s", "Content/bar_s2", "Content/bar_s3", "Content/bar_s4"}) {
                const auto words = game.Find(fmt::format("{}/Text", bar));
                if (hand && words && hand->rect.Overlaps(words->rect))
                    covered.insert(fmt::format("\"{}\" at {}", words->text, EnumName(*Step())));
            }
            hasBegun = hasBegun || Step().has_value();
            return hasBegun && !GuestManager::IsNewGuide();
        }));
        EXPECT_THAT(covered, testing::IsEmpty());
    });
}

// "Tap your guest" points at the order bubble, and a child looks for the guest below it.
TEST_P(TutorialInBothShapes, TheWordsNeverHideTheGuestThatTheyAskToBeTapped) {
    Launch([](Driver& game) {
        std::set<std::string> hidden, seen;
        ASSERT_TRUE(PlayUntil(game, Chef::Good, [&] {
            const std::optional<HintStep> step = Step();
            // With no hint, the empty step differs from both, so this also passes over the time
            // between hints.
            if (step != HintStep::ClickSugarGiveToGuest && step != HintStep::ClickBunGiveToGuest) return false;
            const auto guests = PlayerManager::Instance->GetAllGuestPlayers();
            const auto words = Words(game);
            // A moment without a guest or without words proves nothing, so it is left out and not
            // entered as seen.
            if (guests.empty() || !words) return false;
            const auto body = game.Find(guests.front()->node->name + "/overlay/click_box");
            if (!body) return false;
            seen.insert(std::string(EnumName(*step)));
            if (words->Overlaps(body->rect)) hidden.insert(std::string(EnumName(*step)));
            // Play succeeds only once both steps have been looked at with the guest and the words
            // in view, so an empty set of hidden ones cannot come from having seen nothing.
            return seen.size() == 2;
        }));
        EXPECT_THAT(hidden, testing::IsEmpty());
    });
}

TEST_P(TutorialInBothShapes, CanBeFinishedAfterAMinuteOfRandomTaps) {
    for (const HintStep from : {HintStep::ClickBleed, HintStep::ClickTeaCup, HintStep::ClickToolToGoodBun}) {
        // Made anew in each round, so that every starting step is reached from a first launch and
        // not from the progress of the round before. It must outlive the Launch below, which uses
        // its path.
        const ScratchFolder newPlayer;
        options.game.profile = newPlayer.Path();
        Launch([from](Driver& game) {
            ASSERT_TRUE(PlayToStep(game, from));
            EXPECT_TRUE(FinishesAfterAMonkey(game, 1, static_cast<int>(from))) << EnumName(from);
        });
    }
}

// In the tutorial a dial is made with its short cooking zone already on its face; elsewhere it keeps what it had.
TEST_F(Tutorial, ADialIsMadeWithTheTutorialsCookingZone) {
    // Gathers _Region01Time from the materials drawn under each Timer, whether active or not,
    // keeping those whose _Region03Time is above 0. Empty material slots are skipped.
    const auto cookingZones = [] {
        std::vector<float> found;
        for (const Ref<Timer> timer : Node::FindActive("GameView")->GetAllInChildren<Timer>(Search::All))
            for (const Ref<SpriteRenderer> drawn : timer->node->GetAllInChildren<SpriteRenderer>(Search::All))
                for (const Asset<Material>& material : drawn->materials)
                    if (material && material->GetFloat("_Region03Time") > 0)
                        found.push_back(material->GetFloat("_Region01Time"));
        return found;
    };
    Launch([&](Driver& game) {
        // Looks as soon as the first hint is there, so the value must have been set when the dials
        // were made and not when a station is first used.
        ASSERT_TRUE(game.StepUntil([] { return Step().has_value(); }));
        EXPECT_THAT(cookingZones(), ElementsAre(3, 3, 3)) << "before any station is lit";
    });
    Enter(3, [&](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        EXPECT_THAT(cookingZones(), testing::Each(testing::Ne(3)));
    });
}

TEST_F(Tutorial, IgnoresEveryTapButTheOneItAsksFor) {
    Launch([](Driver& game) {
        ASSERT_TRUE(PlayToStep(game, HintStep::ClickSugar));
        // The taps go to the middle of each item. If one cannot be found, value() throws, so the
        // test cannot pass for want of something to tap.
        for (const char* wrong : {"teacup", "Abacus", "Bun01"}) game.Tap(game.Find(wrong).value().rect.Center());
        EXPECT_EQ(Step(), HintStep::ClickSugar);

        // The mask is down here, so the tray and the pause button are in reach.
        ASSERT_TRUE(PlayToStep(game, HintStep::ClickToolToGoodBun));
        // Both taps must land for the checks below to mean anything: the tea still on the tray and
        // the game still running then show that they were ignored.
        ASSERT_TRUE(game.TapOn("slot1") && game.TapOn("pauseButton"));
        EXPECT_TRUE(ChefUI::Instance->IsHaveFood(FoodTypeName::Tea));
        EXPECT_FALSE(ChefDataManager::Instance->IsPause);
    });
}

TEST_F(Tutorial, AGuestWhoIsAtTheCounterAtOnceIsNotMissed) {
    Launch([](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        // Both doors are moved to the spot where guests stand at the counter, so a guest who comes
        // in has no way left to walk. The lesson must still go on to its sugar step.
        const Vec3 counter = ChefDataManager::Instance->checkOut.PlayerPos.front()->Position();
        for (const char* door : {"startPos1", "startPos2"})
            Node::FindActive("GameView")->FindDeep(door)->SetPosition(counter);
        EXPECT_TRUE(PlayToStep(game, HintStep::ClickSugar));
    });
}

// The words, the dial and what a tap does agree: the hand asks for the bun only while it can be taken, also while the
// magic card is still on its way to the burnt one.
TEST_F(Tutorial, AsksForTheBunOnlyWhileItIsReady) {
    Launch([](Driver& game) {
        int askedTooEarly = 0;
        // Counts as a side effect each time it is asked, and ends the play once the bun is to be
        // given to the guest.
        const auto isServed = [&] {
            const Ref<Hint> hint = Scenes::FindFirst<Hint>();
            // Before there is a ChefDataManager the bun counts as NotFire, so a hint that asked
            // for it then would be counted as too early.
            const auto bun = ChefDataManager::Instance ? ChefDataManager::Instance->GetFoodStatus(FoodTypeName::Bun01)
                                                       : SteamingOrBakingFoodStatus::NotFire;
            if (hint && hint->node->IsActive() && Step() == HintStep::ClickGoodBun &&
                bun != SteamingOrBakingFoodStatus::GoodFood)
                ++askedTooEarly;
            return Step() == HintStep::ClickBunGiveToGuest;
        };
        ASSERT_TRUE(PlayUntil(game, Chef::Good, isServed));
        EXPECT_EQ(askedTooEarly, 0);
    });
}

// The first bun burns before it can be taken, and a later one turns ready: one row of words serves both waits.
TEST_F(Tutorial, TheWaitAtTheSteamerShowsItsOwnRowBothTimes) {
    Launch([](Driver& game) {
        const std::string words = NewGuideConfigByte::At("9").Guide_dialog;
        // Gives an empty text while this box is not shown, so a wait that used another style of
        // box would fail the comparison as well.
        const auto said = [&] {
            const auto text = game.Find("Content/bar_s3/Text");
            return text ? text->text : "";
        };
        ASSERT_TRUE(PlayToStep(game, HintStep::HintBunWarningTimeComplete));
        EXPECT_EQ(said(), words) << "the first bun";
        ASSERT_TRUE(PlayToStep(game, HintStep::ClickGoodBun));
        // Nobody taps here, so the bun that was ready is left to burn. That brings the lesson back
        // to the same wait for a second bun.
        ASSERT_TRUE(game.StepUntil([] { return Step() == HintStep::ClickBurntBun; }));
        ASSERT_TRUE(PlayToStep(game, HintStep::HintBunWarningTimeComplete));
        EXPECT_EQ(said(), words) << "a bun cooked again";
    });
}

TEST_F(Tutorial, ASecondBurntBunIsThrownAwayAndCookedAgain) {
    Launch([](Driver& game) {
        ASSERT_TRUE(PlayToStep(game, HintStep::ClickGoodBun));
        // The ready bun is left alone until it burns.
        ASSERT_TRUE(game.StepUntil([] { return Step() == HintStep::ClickBurntBun; }));
        // No card is left to save this bun, so the lesson has to go by way of throwing it away.
        EXPECT_EQ(CardManager::Instance().GetToolCardNum("NoFail"), 0);
        EXPECT_TRUE(PlayToStep(game, HintStep::ClickNotGoodBun));
        // The chef is Idle from here on, and the bill must still come.
        EXPECT_TRUE(PlayTo(game, Chef::Idle, "PopUpBill"));
    });
}

// A saved collection that reads but holds no cards has no magic card to give: the first burnt bun is then thrown away
// like a later one, and the lesson goes on.
TEST_F(Tutorial, AFirstBurntBunWithNoMagicCardToGiveIsCookedAgain) {
    Launch([](Driver& game) {
        // Written before any play, so that the collection is already without cards when the first
        // bun burns.
        Prefs::SetString(CardManager::saveKey, "{}");
        bool isThrownAway = false;
        EXPECT_TRUE(PlayUntil(game, Chef::Good, [&] {
            // The step is long over when the bill opens, so it has to be remembered as it passes.
            isThrownAway = isThrownAway || Step() == HintStep::ClickBurntBun;
            return game.IsOpen("PopUpBill");
        }));
        EXPECT_TRUE(isThrownAway);
        // Still 0 at the end: the lesson was finished without a card being given.
        EXPECT_EQ(CardManager::Instance().GetToolCardNum("NoFail"), 0);
    });
}

}  // namespace
}  // namespace lk
