/*
 * Builds a new card collection from the two pool tables and has later changes saved. Generate
 * walks each table in turn; AddPool makes a record of each row, lets RankCard complete it, and
 * answers how many tiers the pool has. The setters then go through Store, which asks CardManager
 * to save right after the field has changed.
 */
#include "game/progression/cards/card_data.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

namespace {

// Sets the stars and the question order that later decide which drawn cards lie face down. A
// normal card whose key starts with "dress" gets order 0, another normal card 1, an upgrade or a
// helper card 2. A key that its table does not know leaves both fields as they were.
void RankCard(CardItemData& card) {
    constexpr int kDress = 0, kOtherWear = 1, kNotWorn = 2, kNotWornStars = 2;
    if (card.cardType == CARDTYPE::NORMAL) {
        const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(card.key);
        if (!item) return;
        card.starLevel = item->StarLevel;
        card.questionOrder = card.key.starts_with("dress") ? kDress : kOtherWear;
    } else if ((card.cardType == CARDTYPE::UPGRADE && UpgradelItemsConfigByte::Tem(card.key)) ||
               (card.cardType == CARDTYPE::TOOL && UpgradeCategoryConfigByte::Tem(card.key))) {
        card.starLevel = kNotWornStars;
        card.questionOrder = kNotWorn;
    }
}

// Answers the pool's number of tiers.
template <class PoolTable>
int AddPool(std::deque<CardItemData>& cards, POOLTYPE pool) {
    int lastTier = 0;
    for (const CardPoolConfig& row : PoolTable::Rows()) {
        const CardConfig* bookRow = LastRowOf<CardConfigByte>(row.itemKey);
        // The key comes from this very table, so the lookup finds a row and is dereferenced
        // without a test. The book's table may lack the key, which gives the card 0 total pieces.
        const CardPoolConfig& drawRow = *LastRowOf<PoolTable>(row.itemKey);
        RankCard(cards.emplace_back(CardItemData{
            .key = row.itemKey,
            .intKey = Strings::ParseInt(row.key).value(),
            .totalPieces = bookRow ? bookRow->pieceCount : 0,
            .cardType = static_cast<CARDTYPE>(drawRow.cardtype),
            .order = drawRow.priority,
            .interval = drawRow.inteval,
            .poolType = pool,
        }));
        lastTier = std::max(lastTier, row.priority);
    }
    // Tiers count from 0: a highest priority of 4 makes 5 tiers, and a table without rows still
    // makes 1.
    return lastTier + 1;
}

template <class T>
void Store(T& field, T value) {
    field = value;
    CardManager::Instance().SaveData();
}

}  // namespace

CardData CardData::Generate() {
    CardData collection;
    collection.ordinaryMaxDeep = AddPool<CardOrdinaryConfigByte>(collection.data, POOLTYPE::ORDINARY);
    collection.highMaxDeep = AddPool<CardHighConfigByte>(collection.data, POOLTYPE::HIGH);
    return collection;
}

void CardData::SetOrdinaryFreeUse(bool used) { Store(ordinaryFreeUse, used); }
void CardData::SetHighFreeUse(bool used) { Store(highFreeUse, used); }
void CardData::SetOrdinaryCount(int count) { Store(ordinaryCount, count); }
void CardData::SetHighCountt(int count) { Store(highCountt, count); }
void CardData::SetTenCardShowHand(bool shown) { Store(tenCardShowHand, shown); }
void CardData::SetOnceShowFingerToTip(bool shown) { Store(onceShowFingerToTip, shown); }

void CardData::Describe(Fields& f) {
    f("ordinaryFreeUse", ordinaryFreeUse);
    f("highFreeUse", highFreeUse);
    f("data", data);
    f("highMaxDeep", highMaxDeep);
    f("ordinaryMaxDeep", ordinaryMaxDeep);
    f("ordinaryCount", ordinaryCount);
    f("highCountt", highCountt);
    f("tenCardShowHand", tenCardShowHand);
    f("onceShowFingerToTip", onceShowFingerToTip);
}

}  // namespace lk
