// The rules by which cards are drawn.

#include <set>

#include "engine/core/random.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

namespace {

constexpr int kQuestionOrders = 3;

// Fills the hand from `candidates`: with all of them, in order, if they fit, and else with a random choice.
void GetNumRandomItem(Cards& hand, Cards candidates) {
    if (hand.size() + candidates.size() <= CardManager::kTenDraw) {
        hand.insert(hand.end(), candidates.begin(), candidates.end());
        return;
    }
    while (hand.size() < CardManager::kTenDraw) {
        const auto chosen = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        hand.push_back(*chosen);
        candidates.erase(chosen);
    }
}

// The rarest that is still face up, leaving out the first; any at all when that finds none.
CardItemData* GetMaxStarLevelCard(const Cards& cards) {
    CardItemData* best = nullptr;
    for (size_t i = 1; i < cards.size(); ++i) {
        if (!cards[i]->isShowAsQuestion && cards[i]->starLevel > (best ? best->starLevel : 0)) best = cards[i];
    }
    return best ? best : Random::Pick(cards);
}

void MarkQuestions(const Cards& hand, int count) {
    for (CardItemData* card : hand) card->isShowAsQuestion = false;
    for (int order = 0; order < kQuestionOrders; ++order) {
        const Cards preferred = CardManager::GetCardsByQuestionOrder(order, hand);
        if (preferred.empty()) continue;
        for (int i = 0; i < count; ++i) GetMaxStarLevelCard(preferred)->isShowAsQuestion = true;
        return;
    }
}

}  // namespace

bool CardManager::CanDraw(POOLTYPE pool, size_t count) {
    size_t available = 0;
    for (const Cards& tier : CandidatesByTier(pool, DrawCount(pool) + 1)) available += tier.size();
    return available >= count || !GetToolCards().empty();
}

CardItemData* CardManager::GetOneRandomCard(POOLTYPE pool) {
    const int round = BeginRound(pool);
    for (const Cards& tier : CandidatesByTier(pool, round)) {
        if (tier.empty()) continue;
        tier.front()->SetLastShowRound(round);
        return tier.front();
    }
    const Cards tools = GetToolCards();
    return tools.empty() ? nullptr : tools[currentRandomToolIndex++ % tools.size()];
}

Cards CardManager::GetTenRandomCard(POOLTYPE pool) {
    const int round = BeginRound(pool);
    Cards hand;
    for (const Cards& tier : CandidatesByTier(pool, round)) GetNumRandomItem(hand, tier);
    if (hand.size() == kTenDraw) {
        for (CardItemData* card : hand) card->SetLastShowRound(round);
    }
    FullWithBuffCards(hand);
    return hand;
}

void CardManager::GenerateOrdinaryQuestion(const Cards& hand) { MarkQuestions(hand, 1); }

void CardManager::GenerateHighQuestion(const Cards& hand) { MarkQuestions(hand, Random::Range(1, 3)); }

void CardManager::FullWithBuffCards(Cards& hand) {
    const Cards tools = GetToolCards();
    while (hand.size() < kTenDraw && !tools.empty()) GetNumRandomItem(hand, tools);
}

int CardManager::DrawCount(POOLTYPE pool) const {
    return pool == POOLTYPE::HIGH ? cardData.highCountt : cardData.ordinaryCount;
}

int CardManager::BeginRound(POOLTYPE pool) {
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
    for (const int tier : held) tiers.push_back(GetCards(tier, cards, round));
    return tiers;
}

Cards CardManager::GetToolCards() {
    Cards tools = GetCards();
    std::erase_if(tools, [](const CardItemData* card) { return card->cardType != CARDTYPE::TOOL; });
    return tools;
}

}  // namespace lk
