// The rules by which cards are drawn.

#include <set>

#include "engine/core/random.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

namespace {

// RankCard hands out the orders 0 to 2; a lower one is preferred.
constexpr int kQuestionOrders = 3;

// Clears the marks that an earlier draw left on these records, then marks cards of a single
// question order: the lowest that the hand holds. Higher orders are not consulted, even when that
// one has fewer cards than count.
void MarkQuestions(const Cards& hand, int count) {
    for (CardItemData* card : hand) card->isShowAsQuestion = false;
    for (int order = 0; order < kQuestionOrders; ++order) {
        const Cards preferred = CardManager::GetCardsByQuestionOrder(order, hand);
        if (preferred.empty()) continue;
        const auto isFaceUp = [](const CardItemData& card) { return !card.isShowAsQuestion; };
        for (int i = 0; i < count; ++i) CardManager::GetMaxStarLevelCard(preferred, isFaceUp)->isShowAsQuestion = true;
        return;
    }
}

}  // namespace

bool CardManager::CanDraw(POOLTYPE pool, size_t count) {
    // Looks at the round that the next draw would begin, without beginning it. One helper card is
    // enough for a yes, whatever the count, because helper cards fill the places that the pool
    // cannot.
    size_t available = 0;
    for (const Cards& tier : CandidatesByTier(pool, DrawCount(pool) + 1)) available += tier.size();
    return available >= count || !GetToolCards().empty();
}

CardItemData* CardManager::GetOneRandomCard(POOLTYPE pool) {
    const int round = BeginRound(pool);
    // Tiers come shallowest first, so a deeper one is reached only when those before it yield no
    // card.
    for (const Cards& tier : CandidatesByTier(pool, round)) {
        if (CardItemData* card = GetOneRandomItem(tier)) {
            card->SetLastShowRound(round);
            return card;
        }
    }
    const Cards tools = GetToolCards();
    // Helper cards take turns: with 3 of them, an index of 4 picks number 1, then 2, then 0. Null
    // is answered only when there is none.
    return tools.empty() ? nullptr : tools[currentRandomToolIndex++ % tools.size()];
}

// Without any helper card in the collection the hand of a pool that has run short stays short.
Cards CardManager::GetTenRandomCard(POOLTYPE pool) {
    const int round = BeginRound(pool);
    Cards hand(kTenDraw, nullptr);
    for (const Cards& tier : CandidatesByTier(pool, round)) {
        // A false answer means that the hand still has empty places, so the next tier goes on
        // filling the same hand.
        if (!GetNumRandomItem(hand, tier)) continue;
        for (CardItemData* card : hand) card->SetLastShowRound(round);
        return hand;
    }
    FullWithBuffCards(hand);
    // Callers get no null card, but must be ready for fewer than ten.
    std::erase(hand, nullptr);
    return hand;
}

void CardManager::GenerateOrdinaryQuestion(const Cards& hand) { MarkQuestions(hand, 1); }

void CardManager::GenerateHighQuestion(const Cards& hand) { MarkQuestions(hand, Random::Range(1, 3)); }

void CardManager::FullWithBuffCards(Cards& hand) {
    const Cards tools = GetToolCards();
    // Deals from the same helper cards until the hand is full, so one record can take several
    // places. Without the test for an empty list the loop would not end.
    while (!tools.empty() && !GetNumRandomItem(hand, tools)) {
    }
}

CardItemData* CardManager::GetMaxStarLevelCard(const Cards& cards,
                                               const std::function<bool(const CardItemData&)>& condition) {
    CardItemData* best = nullptr;
    for (size_t i = 1; i < cards.size(); ++i) {
        if (condition(*cards[i]) && cards[i]->starLevel > (best ? best->starLevel : 0)) best = cards[i];
    }
    // The fallback picks from the whole list without asking the condition, so cards must not be
    // empty.
    return best ? best : Random::Pick(cards);
}

int CardManager::DrawCount(POOLTYPE pool) const {
    return pool == POOLTYPE::HIGH ? cardData.highCountt : cardData.ordinaryCount;
}

int CardManager::BeginRound(POOLTYPE pool) {
    // The first draw is round 1. The new count is stored before any card is picked, and a ten draw
    // takes a single round.
    const int round = DrawCount(pool) + 1;
    pool == POOLTYPE::HIGH ? cardData.SetHighCountt(round) : cardData.SetOrdinaryCount(round);
    return round;
}

std::vector<Cards> CardManager::CandidatesByTier(POOLTYPE pool, int round) const {
    const bool isHigh = pool == POOLTYPE::HIGH;
    const int deepest = isHigh ? cardData.highMaxDeep : cardData.ordinaryMaxDeep;
    const Cards& cards = isHigh ? highPool : normalPool;
    // Only the tiers that hold cards, which the draws alone would visit anyway: the depth comes from the save, and a
    // wild one must not cost a loop of billions.
    std::set<int> held;
    for (const CardItemData* card : cards) {
        if (card->order >= 0 && card->order < deepest) held.insert(card->order);
    }
    std::vector<Cards> tiers;
    // The set runs in ascending order and drops duplicates: cards of the orders 3, 0 and 3 give
    // two lists, tier 0 before tier 3.
    for (const int tier : held) tiers.push_back(GetCards(tier, cards, round));
    return tiers;
}

Cards CardManager::GetToolCards() {
    Cards tools = GetCards();
    std::erase_if(tools, [](const CardItemData* card) { return card->cardType != CARDTYPE::TOOL; });
    return tools;
}

}  // namespace lk
