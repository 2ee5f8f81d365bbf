/*
 * Plays the card collection and the achievements by tapping through a running game, then checks
 * coins, pearls, card pieces, popups and logged events. A test is one or more AtHome sessions: the
 * first starts from the saved values it lists, and a later one with an empty list goes on from the
 * save left behind, which is how persistence is tested. What the screen does not show is read
 * inside the session from the global card and achievement managers.
 */
#include "assets/resources_manager.h"
#include "engine/core/strings.h"
#include "engine/render/particle_system.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "game/frame/ads/pearl_videos.h"
#include "game/frame/config/collection_tables.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_element.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/cards/card_manager.h"
#include "play/home_test.h"

namespace lk {
namespace {

using testing::ElementsAre;

class Collection : public HomeTest {
protected:
    // Sums the pieces over the whole collection, whichever cards they fell to. A single draw adds
    // one and a ten adds ten, so a test can count what was dealt without knowing which cards came.
    static int Pieces() {
        int pieces = 0;
        for (const CardItemData* card : CardManager::Instance().GetCards()) pieces += card->currentPieces;
        return pieces;
    }
};

TEST_F(Collection, DrawnCardsAreChargedOnceAndFoundInTheBook) {
    AtHome({{"GameCoinNumber", 1050}}, [](Driver& game) {
        const EventLog events;
        TAP(game, "cardGet");
        game.Step(0.5f);
        // The first single draw is free: 1050 coins stay and one piece comes. The next costs 100,
        // leaving 950 and 2 pieces, and the ten costs 900, leaving 50 and 12.
        for (const auto& [button, coins, pieces] : {std::tuple("one", 1050, 1), {"one", 950, 2}, {"ten", 50, 12}}) {
            ASSERT_TRUE(Hammer(game, button));
            ASSERT_TRUE(Collect(game));
            EXPECT_EQ(std::pair(Coins(), Pieces()), std::pair(coins, pieces));
        }
        // The second field is the charge and the third the balance after it. The free draw is
        // logged too, with a charge of 0.
        EXPECT_THAT(events["useTael"], ElementsAre("3,0,1050,,", "3,100,950,,", "3,900,50,,"));

        // Fifty coins cannot pay the 100 of a single draw, so a popup comes up instead and the
        // pieces stay at 12.
        TAP(game, "one");
        TAP(game, "closeTextBtn");
        EXPECT_EQ(Pieces(), 12);
        EXPECT_THAT(events["popup"], testing::Contains("1,0,4"));
        TAP(game, "book");
        TAP(game, "close/back");
        TAP(game, "home");
        EXPECT_TRUE(Closes(game, "CardGet"));
    });
    // A second session on the same save: the pieces are kept, and so are the marks on what has not
    // been looked at yet.
    AtHome({}, [](Driver& game) {
        const std::string first = CardConfigByte::At(1).itemKey;
        EXPECT_EQ(Pieces(), 12);
        EXPECT_TRUE(Owns(first));
        EXPECT_TRUE(game.Find("cardShow/new"));
        TAP(game, "cardShow");
        game.Step(2);
        // Cell 0 is expected to hold the card from row 1 of the table. Opening it must clear the
        // cell's mark and record that same card as looked at.
        const auto firstCell = game.Find("cards")->node->Get<RecyclingList>()->CellAt(0);
        EXPECT_TRUE(firstCell->Find("new")->IsActive());
        game.Tap(playtest::Inspect(firstCell)->rect.Center());
        EXPECT_THAT(game.Popups(), ElementsAre("IllustratedBook", "CardClickShow"));
        TAP(game, "frame/back");
        EXPECT_FALSE(firstCell->Find("new")->IsActive());
        EXPECT_TRUE(CardManager::Instance().GetDataChecked(first));
    });
}

TEST_F(Collection, PearlsCompleteTheirPoolAndThenDrawHelpers) {
    AtHome({{"GamePearlNumber", 90}}, [](Driver& game) {
        TAP(game, "cardGet");
        game.Step(0.5f);
        ASSERT_TRUE(Hammer(game, "toPearls"));
        game.Step(0.5f);
        // Ten tens use up the 90 pearls, 9 apiece, and bring 100 pieces, which must be enough to
        // complete the whole of highPool.
        for (int draw = 0; draw < 10; ++draw) {
            TAP(game, "ten");
            ASSERT_TRUE(Collect(game));
        }
        EXPECT_EQ(std::pair(Pearls(), Pieces()), std::pair(0, 100));
        for (const CardItemData* card : CardManager::Instance().highPool) EXPECT_TRUE(Owns(card->key)) << card->key;
        EXPECT_TRUE(AchievementManager::Instance().IsCompleted(AchievementKey::kRareCardFull));
    });
}

TEST_F(Collection, QuittingWhileTheCoinsFlyKeepsTheCards) {
    AtHome({{"GameCoinNumber", 1000}}, [](Driver& game) {
        TAP(game, "cardGet");
        game.Step(0.5f);
        // The session ends straight after this tap, without Collect, so nothing waits for the
        // coins to land or the cards to be shown.
        TAP(game, "ten");
    });
    // 1000 less 900 leaves 100, with all 10 pieces: charge and cards must both reach the save
    // without the deal being watched to its end.
    AtHome({}, [](Driver&) { EXPECT_EQ(std::pair(Coins(), Pieces()), std::pair(100, 10)); });
}

TEST_F(Collection, NothingIsChargedForADrawThatCannotBeDealt) {
    // The saved card list is empty, so there is nothing to deal, while the coins would pay for
    // either draw.
    AtHome({{"GameCoinNumber", 1000}, {CardManager::saveKey, R"({"ordinaryFreeUse":true,"data":[]})"}},
           [](Driver& game) {
               TAP(game, "cardGet");
               game.Step(0.5f);
               // Home comes last because it must still answer after two draws that came to
               // nothing.
               for (const char* button : {"one", "ten", "home"}) TAP(game, button);
               EXPECT_TRUE(Closes(game, "CardGet"));
               EXPECT_EQ(Coins(), 1000);
           });
}

TEST_F(Collection, ADrawWhoseCardsCannotBeShownStillEnds) {
    AtHome({{"GameCoinNumber", 900}}, [](Driver& game) {
        // The loaded blueprint is overwritten in place, so that a card view built from it has no
        // CardElement. The handle stays in scope for the whole session and keeps the altered asset
        // alive.
        const Asset<Blueprint> cardView = ResourcesManager::Load<Blueprint>("UI/Card/cardget");
        *cardView = *ResourcesManager::Load<Blueprint>("UI/Common/stars");
        TAP(game, "cardGet");
        game.Step(0.5f);
        for (const char* button : {"one", "ten"}) {
            TAP(game, button);
            game.Step(2);
            EXPECT_TRUE(Scenes::FindAll<CardElement>().empty());
        }
        TAP(game, "home");
        EXPECT_TRUE(Closes(game, "CardGet"));
        // The single draw is free and the ten takes all 900 coins. The 11 pieces count although no
        // card was seen.
        EXPECT_EQ(std::pair(Coins(), Pieces()), std::pair(0, 11));
    });
}

TEST_F(Collection, ADrawTapPutsAwayTheInvitationsEvenWhenItCannotBePaid) {
    AtHome({}, [](Driver& game) {
        TAP(game, "cardGet");
        game.Step(0.5f);
        TAP(game, "one");
        ASSERT_TRUE(Collect(game));
        // The nodes are taken before the second tap and must be active by then, or finding them
        // inactive afterwards would prove nothing.
        const Ref<Node> popup = Scenes::FindFirst<CardGet>()->node;
        const Ref<Node> hand = popup->FindDeep("book")->Find("hand"), sparkles = popup->FindDeep("ten_show");
        ASSERT_TRUE(hand && hand->IsActive() && sparkles && sparkles->IsActive());
        TAP(game, "one");
        ASSERT_TRUE(Opens(game, "ClaimCoinScript"));
        EXPECT_FALSE(hand->IsActive() || sparkles->IsActive());
    });
}

// Each card turns input on as it is shown: the first of ten can be turned over while the others are still dealt.
TEST_F(Collection, InputComesBackWithTheFirstCardShown) {
    AtHome({{"GameCoinNumber", 900}}, [](Driver& game) {
        TAP(game, "cardGet");
        game.Step(0.5f);
        TAP(game, "ten");
        ASSERT_TRUE(game.StepUntil([] { return !Scenes::FindAll<CardElement>().empty(); }));
        // Fewer than ten cards means the deal is still going on, the moment at which input must
        // already be back.
        EXPECT_LT(Scenes::FindAll<CardElement>().size(), 10u);
        EXPECT_TRUE(PBase::IsSceneTouchEable());
    });
}

TEST_F(Collection, ABookCellKeepsItsCardUntilItIsRefilled) {
    AtHome({{"illustratedBookIsPreview", 1}}, [](Driver& game) {
        TAP(game, "cardShow");
        game.Step(2);
        const Ref<Node> cell = game.Find("cards")->node->Get<RecyclingList>()->CellAt(0);
        const Ref<Node> picture = cell->Find("picture");
        ASSERT_TRUE(picture->IsActive());
        // Points the cell at another row. The refresh waits for its turn, so a picture has to be
        // up both at once and a second later.
        cell->Get<CardElement>()->ScrollCellRefresh(1);
        EXPECT_TRUE(picture->IsActive()) << "blank until its turn in the queue";
        game.Step(1);
        EXPECT_TRUE(picture->IsActive());
    });
}

TEST_F(Collection, CancellingTheOutOfPearlsTipLeavesItsButtons) {
    AtHome({}, [](Driver& game) {
        const EventLog events;
        GameUtil::SetPearlVideosLeft(0);
        TAP(game, "pearls");
        ASSERT_TRUE(Opens(game, "CardNoPearlTipPanel"));
        game.Step(0.5f);
        // The button's place is noted while the tip is up, because it is tapped after the closing
        // has begun.
        const Vec2 go = game.Find("frame/go")->rect.Center();
        TAP(game, "frame/close");
        game.Tap(go);
        EXPECT_THAT(events["popup"], ElementsAre("5,0,1", "5,3,1", "5,4,1"));
        EXPECT_TRUE(Reaches(game, "P001_Chef"));
    });
}

// A callback that outlived the first home page or the upgrade popup would be a fault.
TEST_F(Collection, ClosedPopupsLeaveNothingRunning) {
    AtHome({}, [](Driver& game) {
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        game.Step(5);
        const auto visit = [&](const char* opener, const char* popup, const char* closer) {
            TAP(game, opener);
            game.Step(3);
            TAP(game, closer);
            ASSERT_TRUE(Closes(game, popup));
            game.Step(3);
        };
        visit("cardGet", "CardGet", "home");
        // Counted after a first popup has come and gone, so the comparison covers just the visit
        // to the gift popup. Whatever that visit starts must have ended three seconds after it
        // closes.
        const int routines = Routines::Count();
        visit("newHand", "NewHandGift", "top/close");
        EXPECT_EQ(Routines::Count(), routines);
    });
}

TEST_F(Collection, ADrawTappedAsThePopupClosesIsNotCharged) {
    AtHome({{"GameCoinNumber", 1000}}, [](Driver& game) {
        TAP(game, "cardGet");
        game.Step(0.5f);
        // Both places are read before their taps, which then follow with no Step between them, so
        // the draw is tapped before the popup has had time to go.
        const Vec2 ten = game.Find("ten")->rect.Center();
        game.Down(game.Find("home")->rect.Center());
        game.Up();
        game.Down(ten);
        game.Up();
        game.Step(3);
        EXPECT_EQ(Coins(), 1000);
        EXPECT_TRUE(game.Popups().empty() && PBase::IsSceneTouchEable());
    });
}

TEST_F(Collection, AnAchievementIsReceivedOnceAndKept) {
    // The reward is a list of item keys joined by a hash sign, and it counts as owned when all of
    // them are.
    const auto ownsReward = [] {
        return std::ranges::all_of(Strings::Split(TaskConfigByte::At(AchievementKey::kTenDraw).SmallImgKey, "#"), Owns);
    };
    AtHome({{"GameCoinNumber", 900}}, [&](Driver& game) {
        EXPECT_FALSE(game.Find("achievement/new"));
        TAP(game, "cardGet");
        game.Step(0.5f);
        TAP(game, "ten");
        ASSERT_TRUE(Collect(game));
        TAP(game, "home");
        EXPECT_TRUE(game.Find("achievement/new"));
        EXPECT_FALSE(ownsReward());

        // Begun after the draw, so the three unlocks counted below belong to the reward.
        const EventLog events;
        TAP(game, "achievement");
        ASSERT_TRUE(Hammer(game, "get"));
        EXPECT_THAT(game.Popups(), ElementsAre("Achievement", "AchievementSuitGet"));
        TAP(game, "home");
        EXPECT_TRUE(Closes(game, "Achievement"));
        EXPECT_EQ(events["unlockItem"].size(), 3u);
    });
    AtHome({}, [&](Driver& game) { EXPECT_TRUE(ownsReward() && !game.Find("achievement/new")); });
}

TEST_F(Collection, SparklesMakeWayForAReward) {
    AtHome({{"AchievementPreviewScroll", 1}}, [](Driver& game) {
        // Two achievements are finished, so that while the first one's reward popup is open, the
        // second still waits in cell 1 with its sparkles.
        for (const int key : {1, 2}) AchievementManager::Instance().IncreaseDoneNum(key, 20);
        TAP(game, "achievement");
        game.Step(2);
        const Ref<RecyclingList> list = game.Find("tasks")->node->Get<RecyclingList>();
        const auto sparkles = [list] { return static_cast<bool>(list->CellAt(1)->GetInChildren<ParticleSystem>()); };
        game.Tap(playtest::Inspect(list->CellAt(0)->Find("get"))->rect.Center());
        EXPECT_FALSE(sparkles());
        ASSERT_TRUE(Closes(game, "AchievementSuitGet"));
        EXPECT_TRUE(sparkles());
    });
}

// The enlarged card is the card itself, and an achievement's cell is told by its task.
TEST_F(Collection, TheEnlargedCardAndTheAchievementsCarryNoTitles) {
    // Compares whole texts: a longer text that merely contains the title does not count.
    const auto shows = [](const std::string& text) {
        return std::ranges::any_of(playtest::ScreenObjects(),
                                   [&](const playtest::ScreenObject& seen) { return seen.text == text; });
    };
    AtHome({{"AchievementPreviewScroll", 1}, {"illustratedBookIsPreview", 1}}, [&](Driver& game) {
        CardItemData& card = *CardManager::Instance().GetCard(CardConfigByte::At(1).itemKey);
        card.SetCurrentPieces(card.totalPieces);
        TAP(game, "cardShow");
        game.Step(2);
        const auto firstCell = game.Find("cards")->node->Get<RecyclingList>()->CellAt(0);
        game.Tap(playtest::Inspect(firstCell)->rect.Center());
        ASSERT_TRUE(Opens(game, "CardClickShow"));
        game.Step(1);
        // Without a name, the search below would say nothing about titles.
        ASSERT_FALSE(card.name().empty());
        EXPECT_FALSE(shows(card.name()));
        TAP(game, "frame/back");
        TAP(game, "home");

        TAP(game, "achievement");
        game.Step(2);
        for (const AchievementData& record : AchievementManager::Instance().achievementDatas.data)
            EXPECT_FALSE(shows(TaskConfigByte::At(record.key).name)) << record.key;
    });
}

TEST_F(Collection, TheListScrollsToEveryWaitingReward) {
    UseTablet();
    AtHome({}, [](Driver& game) {
        // Taken by reference, so the manager's own record changes. Finishing one record per round
        // leaves a single reward waiting, and its button must be brought within reach wherever its
        // cell lies in the list.
        for (AchievementData& record : AchievementManager::Instance().achievementDatas.data) {
            record.SetCurrentTime(record.totalTime);
            TAP(game, "achievement");
            TAP(game, "get");
            TAP(game, "home");
            game.Step(1);
            EXPECT_TRUE(record.isReceive) << record.key;
        }
        EXPECT_FALSE(game.Find("achievement"));
    });
}

}  // namespace
}  // namespace lk
