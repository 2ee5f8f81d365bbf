/*
 * Checks which cards CardManager deals from the ordinary pool and which of them lie face down. A
 * test describes a collection with Add and AddHelpers, then Load saves it as JSON and hands out
 * the manager that reads it, so cards must be added before Load. Draws return pointers to the
 * manager's own cards, through which the tests raise pieces and read rounds. The last test needs
 * no manager and marks a hand of its own.
 */
#include <limits>
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/progression/cards/card_manager.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;
// The draws below all come from this pool.
constexpr POOLTYPE kPool = POOLTYPE::ORDINARY;

class CardDraws : public EngineTest {
protected:
    CardDraws() { options.packageFolder = kPackage; }

    // Cards are named by a letter and their number within it.
    void Add(char letter, int count, int tier, int interval = 0) {
        for (int i = 0; i < count; ++i) {
            mCollection.data.push_back({.key = letter + std::to_string(i),
                                        .totalPieces = 2,
                                        .cardType = CARDTYPE::NORMAL,
                                        .order = tier,
                                        .interval = interval});
        }
    }
    // Full, so that only an exhausted pool gives them.
    void AddHelpers(int count) {
        for (int i = 0; i < count; ++i)
            mCollection.data.push_back({.key = "h" + std::to_string(i), .cardType = CARDTYPE::TOOL});
    }
    CardManager& Load(int depth = 2) {
        mCollection.ordinaryMaxDeep = depth;
        // Saved before the manager is asked for, since the manager takes its cards from this key
        // and not from mCollection.
        Prefs::SetString(CardManager::saveKey, ToJson(mCollection));
        return CardManager::Instance();
    }
    static std::vector<std::string> Keys(const Cards& cards) {
        std::vector<std::string> keys;
        for (const CardItemData* card : cards) keys.push_back(card->key);
        return keys;
    }

private:
    CardData mCollection;
};

TEST_F(CardDraws, ASingleDrawTakesTheFirstRestedCardOfTheLowestTierAndThenHelpersInTurn) {
    Add('b', 1, 1);
    Add('a', 2, 0, 2);
    AddHelpers(2);
    CardManager& cards = Load();
    Cards drawn;
    for (int i = 0; i < 9; ++i) {
        drawn.push_back(cards.GetOneRandomCard(kPool));
        // The draw itself adds no piece. Without this line the cards, complete at two pieces,
        // would never leave the pool and the helpers would never come.
        ++drawn.back()->currentPieces;
    }
    // With an interval of 2, a0 drawn in round 1 rests in rounds 2 and 3 and returns in round 4.
    // Both a cards rest in round 3, so b0 of the next tier steps in. After six draws all three are
    // full, and the helpers take turns.
    EXPECT_THAT(Keys(drawn), ElementsAre("a0", "a1", "b0", "a0", "a1", "b0", "h0", "h1", "h0"));
    // Nine draws from the ordinary pool leave this counter alone.
    EXPECT_EQ(cards.cardData.highCountt, 0);
}

TEST_F(CardDraws, ATenDrawTakesWholeTiersInOrderAndTheRestAtRandom) {
    Add('a', 3, 0);
    Add('b', 12, 1);
    CardManager& cards = Load();
    std::set<std::string> seen;
    for (int round = 1; round <= 20; ++round) {
        const Cards hand = cards.GetTenRandomCard(kPool);
        const std::vector<std::string> keys = Keys(hand);
        // Asserted, because first(3) below needs at least three keys.
        ASSERT_EQ(std::set(keys.begin(), keys.end()).size(), 10u);
        EXPECT_THAT(std::span(keys).first(3), ElementsAre("a0", "a1", "a2"));
        // A draw of ten counts as one round, not ten.
        EXPECT_THAT(hand, Each(Field(&CardItemData::lastShowRound, round)));
        seen.insert(keys.begin(), keys.end());
    }
    // The three a cards fill three places, which leaves seven for twelve b cards. A given b card
    // is missed with a chance of 5/12 a round, so about 2.5e-8 over twenty rounds, and all fifteen
    // should turn up.
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(CardDraws, HelpersCompleteAShortTenDrawAndNoCardThenSitsOut) {
    Add('a', 4, 0, 5);
    AddHelpers(2);
    const Cards hand = Load().GetTenRandomCard(kPool);
    EXPECT_THAT(Keys(hand), ElementsAre("a0", "a1", "a2", "a3", "h0", "h1", "h0", "h1", "h0", "h1"));
    // The round is not noted on the cards when helpers had to fill up, so the interval of 5 does
    // not rest the four a cards.
    EXPECT_THAT(hand, Each(Field(&CardItemData::lastShowRound, 0)));
}

TEST_F(CardDraws, WithoutHelpersOnlyWhatThePoolHoldsCanBeDrawn) {
    Add('a', 1, 0, 1);
    CardManager& cards = Load();
    EXPECT_FALSE(cards.CanDraw(kPool, 10));
    ASSERT_TRUE(cards.CanDraw(kPool, 1));
    cards.GetOneRandomCard(kPool);
    // The card still lacks pieces, so it is only its rest of one round that empties the pool.
    EXPECT_FALSE(cards.CanDraw(kPool, 1));
}

TEST_F(CardDraws, AWildSavedDepthVisitsOnlyTheTiersThatHoldCards) {
    Add('b', 1, 1);
    Add('a', 1, 0);
    // The saved depth may be any number. Stepping through every tier up to it would take some two
    // thousand million steps.
    CardManager& cards = Load(std::numeric_limits<int>::max());
    ASSERT_TRUE(cards.CanDraw(kPool, 2));
    EXPECT_EQ(cards.GetOneRandomCard(kPool)->key, "a0");
}

TEST_F(CardDraws, TheRarestDressesAfterTheFirstAreDealtFaceDown) {
    // The hat starts out marked and appears in neither result, so marking must also clear old
    // marks. The card "first" is passed over despite its five stars.
    std::vector<CardItemData> cards{{.key = "hat", .questionOrder = 1, .starLevel = 5, .isShowAsQuestion = true},
                                    {.key = "first", .starLevel = 5},
                                    {.key = "plain", .starLevel = 2},
                                    {.key = "rare", .starLevel = 4},
                                    {.key = "tied", .starLevel = 4}};
    const auto faceDown = [&](void (*mark)(const Cards&)) {
        Cards hand;
        // The hands point into the same five cards, so marks last from one call to the next unless
        // the marking resets them.
        for (CardItemData& card : cards) hand.push_back(&card);
        mark(hand);
        std::erase_if(hand, [](const CardItemData* card) { return !card->isShowAsQuestion; });
        return Keys(hand);
    };
    EXPECT_THAT(faceDown(CardManager::GenerateOrdinaryQuestion), ElementsAre("rare"));
    std::set<std::vector<std::string>> outcomes;
    // The high kind varies between one and two cards, so it is repeated and the set keeps the
    // distinct outcomes. A shorter list sorts before a longer one that begins alike, hence the
    // fixed order below.
    for (int i = 0; i < 30; ++i) outcomes.insert(faceDown(CardManager::GenerateHighQuestion));
    EXPECT_THAT(outcomes, ElementsAre(ElementsAre("rare"), ElementsAre("rare", "tied")));
}

}  // namespace
}  // namespace lk
