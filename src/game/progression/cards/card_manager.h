// The one store of the card collection. It is generated from the card tables at the first run and saved after every
// change.
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "game/progression/cards/card_data.h"

namespace lk {

struct TransformChangeDressData;

// Cards of the collection, which live as long as the process.
using Cards = std::vector<CardItemData*>;

class CardManager {
public:
    static constexpr const char* saveKey = "cardsMessages";

    // The first call loads the collection.
    static CardManager& Instance();

    void SaveData() const;

    // The first card with that key; null when there is none.
    CardItemData* GetCard(std::string_view key);
    CardItemData* GetCard(std::string_view key, POOLTYPE pool);
    CardItemData* GetPropCard(PropCardType type) { return GetCard(EnumName(type)); }

    Cards GetCards();
    // Those of one tier.
    static Cards GetCards(int order, const Cards& pool);
    // Those of one tier that may be drawn in that round.
    static Cards GetCards(int order, const Cards& pool, int round);
    static Cards GetCardsByQuestionOrder(int questionOrder, const Cards& cards);

    // A helper card has a record in each pool that lists it, and its stock is their sum.
    int GetToolCardNum(std::string_view key) const;
    int GetToolCardProgress(std::string_view key) const;
    // To the first record of the card; nothing when the collection has none.
    void AddToolCard(std::string_view key, int num);
    // False when no single record holds that many.
    bool ReduceToolCard(std::string_view key, int num);

    // Some full card has not been looked at yet.
    bool CheckCommonUIRedPoint() const;
    bool IsNeedShowRedPointInCommonUI() const { return CheckCommonUIRedPoint(); }
    // The first run's collection: every card of both pools, none of it drawn.
    void GenerateCards();
    bool GetDataChecked(std::string_view key);
    // Only full cards can be checked, and none can be unchecked.
    void SetDataChecked(std::string_view key, bool checked);

    // Draws (card_draws.cpp). They choose cards and add no pieces. A pool that runs short gives helper cards.

    static constexpr size_t kTenDraw = 10;

    // False only when the pool has run short and the collection has no helper card.
    bool CanDraw(POOLTYPE pool, size_t count);
    // No chance is involved: it is the first card of the lowest tier that is neither full nor sitting out.
    CardItemData* GetOneRandomCard(POOLTYPE pool);
    Cards GetTenRandomCard(POOLTYPE pool);
    // Fills the empty slots of a ten draw with helper cards, the same one in several slots when there are few.
    void FullWithBuffCards(Cards& hand);
    // Mark the cards of a ten draw that are dealt face down: one for coins, one or two for pearls.
    static void GenerateOrdinaryQuestion(const Cards& hand);
    static void GenerateHighQuestion(const Cards& hand);
    // Of the cards after the first, the rarest that meets the condition; when none does, any of them at all.
    static CardItemData* GetMaxStarLevelCard(const Cards& cards,
                                             const std::function<bool(const CardItemData&)>& condition);

    // The slots of a draw are empty while null, and the empty ones are always at the end.

    // The first element; null when there is none.
    template <class T>
    static T* GetOneRandomItem(const std::vector<T*>& items) {
        return items.empty() ? nullptr : items.front();
    }
    template <class T>
    static int GetNULLNumber(const std::vector<T*>& slots) {
        return static_cast<int>(std::ranges::count(slots, nullptr));
    }
    // Fills the empty slots from the candidates: with all of them, in order, if they fit, and else with a random choice
    // of distinct ones. True when no slot is left empty.
    template <class T>
    static bool GetNumRandomItem(std::vector<T*>& slots, std::vector<T*> candidates);

    CardData cardData;
    Cards normalPool, highPool;
    // Which helper card a draw from an exhausted pool gives next.
    int currentRandomToolIndex = 0;

    // Raised as the draw popup starts to close.
    Event<> CardGetCloseBeginCallback;
    // Called once it has closed; with true when the card book is to be pointed out.
    Callback<bool> CardGetCloseCallback;
    Event<const TransformChangeDressData&> TransformPanelOnDressChanged;
    // The makeover is offered on every third of the visits that are counted here.
    static constexpr int showTransInterval = 3;
    int showTransPanelCount = 0;

private:
    CardManager() { LoadData(); }
    void LoadData();
    void FillPools();

    int DrawCount(POOLTYPE pool) const;
    // Counts a draw, and answers its round.
    int BeginRound(POOLTYPE pool);
    std::vector<Cards> CandidatesByTier(POOLTYPE pool, int round) const;
    Cards GetToolCards();

    // The saved text could not be read. It is kept as it is, for a version that can.
    bool mIsSaveDamaged = false;
};

template <class T>
bool CardManager::GetNumRandomItem(std::vector<T*>& slots, std::vector<T*> candidates) {
    if (candidates.empty()) return false;
    const auto firstEmpty = std::ranges::find(slots, nullptr);
    const bool fits = candidates.size() <= static_cast<size_t>(slots.end() - firstEmpty);
    for (auto slot = firstEmpty; slot != slots.end() && !candidates.empty(); ++slot) {
        const auto chosen =
            fits ? candidates.begin() : candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        *slot = *chosen;
        candidates.erase(chosen);
    }
    return GetNULLNumber(slots) == 0;
}

}  // namespace lk
