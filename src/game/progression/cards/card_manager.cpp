/*
 * Loads, filters and saves the card collection, which is held in cardData. The pools and the lists
 * returned here hold pointers into cardData.data, so a change made through them changes the
 * collection itself. The constructor reads the saved text or generates a new collection, and then
 * fills the two pools. Piece counts are changed through CardItemData, whose setters call SaveData.
 */
#include "game/progression/cards/card_manager.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"

namespace lk {

namespace {

Cards Those(Cards cards, auto test) {
    std::erase_if(cards, [&](const CardItemData* card) { return !test(*card); });
    return cards;
}

CardItemData* First(std::deque<CardItemData>& cards, auto test) {
    const auto found = std::ranges::find_if(cards, test);
    return found == cards.end() ? nullptr : &*found;
}

}  // namespace

CardManager& CardManager::Instance() {
    static CardManager instance;
    return instance;
}

// Runs inside the constructor, while the static in Instance() is still being built. Nothing called
// from here may use Instance(), as the setters of CardItemData do.
void CardManager::LoadData() {
    const std::string saved = Prefs::GetString(saveKey);
    if (auto read = FromJson<CardData>(saved)) {
        cardData = std::move(*read);
    } else {
        // Has to be set before SaveData below, which then leaves the unreadable text alone. An
        // empty text means that nothing was saved yet, and the new collection is written.
        mIsSaveDamaged = !saved.empty();
        if (mIsSaveDamaged) Log::Error("The saved cards cannot be read; this run plays on a new collection");
        GenerateCards();
        SaveData();
    }
    FillPools();
}

// This replaces the cards that the pools point to, so FillPools has to follow, as it does in
// LoadData.
void CardManager::GenerateCards() { cardData = CardData::Generate(); }

void CardManager::FillPools() {
    normalPool = Those(GetCards(), [](const CardItemData& card) { return card.poolType == POOLTYPE::ORDINARY; });
    highPool = Those(GetCards(), [](const CardItemData& card) { return card.poolType == POOLTYPE::HIGH; });
}

// Written to disk at once: a draw that was paid for would be lost if the game were killed before the next save.
void CardManager::SaveData() const {
    if (mIsSaveDamaged) return;
    Prefs::SetString(saveKey, ToJson(cardData));
    Prefs::Save();
}

CardItemData* CardManager::GetCard(std::string_view key) {
    return First(cardData.data, [&](const CardItemData& card) { return card.key == key; });
}

CardItemData* CardManager::GetCard(std::string_view key, POOLTYPE pool) {
    return First(cardData.data, [&](const CardItemData& card) { return card.key == key && card.poolType == pool; });
}

Cards CardManager::GetCards() {
    Cards cards;
    for (CardItemData& card : cardData.data) cards.push_back(&card);
    return cards;
}

Cards CardManager::GetCards(int order, const Cards& pool) {
    return Those(pool, [&](const CardItemData& card) { return card.order == order; });
}

Cards CardManager::GetCards(int order, const Cards& pool, int round) {
    return Those(GetCards(order, pool), [&](const CardItemData& card) {
        // A card with an interval of 2 that was drawn in round 5 sits out 6 and 7 and may come
        // again in 8. Without the test for 0, a card never drawn would sit out the first rounds as
        // well.
        const bool hasRested = card.lastShowRound == 0 || card.lastShowRound + card.interval < round;
        return hasRested && !card.IsFull();
    });
}

Cards CardManager::GetCardsByQuestionOrder(int questionOrder, const Cards& cards) {
    return Those(cards, [&](const CardItemData& card) { return card.questionOrder == questionOrder; });
}

int CardManager::GetToolCardNum(std::string_view key) const {
    int stock = 0;
    for (const CardItemData& card : cardData.data) {
        if (card.key == key) stock += card.currentPieces;
    }
    return stock;
}

int CardManager::GetToolCardProgress(std::string_view key) const {
    int best = 0;
    for (const CardItemData& card : cardData.data) {
        if (card.key == key) best = std::max(best, card.progress);
    }
    return best;
}

void CardManager::AddToolCard(std::string_view key, int num) {
    if (CardItemData* card = GetCard(key)) card->SetCurrentPieces(card->currentPieces + num);
}

// With 1 piece in one record and 2 in another the stock is 3, yet a request for 3 fails. A request
// for 2 is taken from the second record, the first that holds enough.
bool CardManager::ReduceToolCard(std::string_view key, int num) {
    CardItemData* card =
        First(cardData.data, [&](const CardItemData& each) { return each.key == key && each.currentPieces >= num; });
    if (card) card->SetCurrentPieces(card->currentPieces - num);
    return card != nullptr;
}

bool CardManager::CheckCommonUIRedPoint() const {
    return std::ranges::any_of(cardData.data,
                               [](const CardItemData& card) { return card.IsFull() && !card.isChecked; });
}

// A key that is not in the collection counts as checked.
bool CardManager::GetDataChecked(std::string_view key) {
    const CardItemData* card = GetCard(key);
    return !card || card->isChecked;
}

void CardManager::SetDataChecked(std::string_view key, bool checked) {
    for (CardItemData& card : cardData.data) {
        if (checked && card.key == key && card.IsFull()) card.isChecked = true;
    }
    SaveData();
}

}  // namespace lk
