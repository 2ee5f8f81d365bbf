/*
 * Keeps a card's piece count together with what follows from it, and looks up how the card is
 * shown. SetCurrentPieces is the way to change the count: it works out the progress, gives the
 * item of a full card and has CardManager save the collection. Name, icon and icon scale are not
 * stored but read from the config tables by key, and for the icon and its scale the card's type
 * decides which table is asked.
 */
#include "game/progression/cards/card_item_data.h"

#include <limits>

#include "engine/scene/fields.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/values.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

namespace {

constexpr int kFullProgress = 100;
constexpr int kLeastRareStars = 4;

// A card that is made of no pieces never becomes full.
int ProgressOf(int pieces, int total) {
    if (total == 0) return pieces == 0 ? 0 : std::numeric_limits<int>::min();
    // The fraction is cut off: 1 piece of 3 gives 33, 2 give 66 and 3 give exactly 100. Spare
    // pieces go beyond that, as 3 of 2 give 150.
    return static_cast<int>(static_cast<float>(pieces) / static_cast<float>(total) * kFullProgress);
}

struct Icon {
    std::string path, name;
};

template <class Table>
Icon IconIn(const std::string& key) {
    const auto* row = Table::Tem(key);
    return row ? Icon{row->iconPath, row->IconName} : Icon{};
}

Icon IconOf(const CardItemData& card) {
    switch (card.cardType) {
        case CARDTYPE::NORMAL: return IconIn<ScrollItemsConfigByte>(card.key);
        case CARDTYPE::UPGRADE: return IconIn<UpgradelItemsConfigByte>(card.key);
        case CARDTYPE::TOOL: return IconIn<UpgradeCategoryConfigByte>(card.key);
        default: return {};
    }
}

template <class Table>
float IconScaleIn(const std::string& key) {
    const auto* row = Table::Tem(key);
    return row ? row->IconScale : 1;
}

}  // namespace

void CardItemData::SetCurrentPieces(int pieces) {
    // Compared before the count is overwritten, so that taking pieces away is not tracked as an
    // unlock.
    if (pieces > currentPieces) FKUtils::TrackItemUnlock(FKUtils::UnlockItemType::Card, key);
    currentPieces = std::max(pieces, 0);
    progress = ProgressOf(currentPieces, totalPieces);
    // IsFull would not do here: it also holds for a card with a total of 0, whose progress never
    // reaches 100 and which therefore gives no item.
    if (progress >= kFullProgress) {
        if (cardType == CARDTYPE::UPGRADE) isUpgradeChecked = kUpgradeWaiting;
        if (starLevel >= kLeastRareStars) AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kRareCardFull);
        VNGameManagerTessel::setItemGetted(key);
    }
    CardManager::Instance().SaveData();
}

void CardItemData::SetLastShowRound(int round) {
    lastShowRound = round;
    CardManager::Instance().SaveData();
}

std::string CardItemData::name() const {
    const CardConfig* row = LastRowOf<CardConfigByte>(key);
    return row ? GameUtil::DealString(row->CardName) : "";
}

std::string CardItemData::iconPath() const { return IconOf(*this).path; }

std::string CardItemData::iconName() const { return IconOf(*this).name; }

// Items and upgrades take the scale of their category, while a helper card's own key is looked up
// as a category.
float CardItemData::scaleData() const {
    switch (cardType) {
        case CARDTYPE::NORMAL: return IconScaleIn<ScrollCategoryConfigByte>(GameUtil::CategoryOf(key));
        case CARDTYPE::UPGRADE: return IconScaleIn<UpgradeCategoryConfigByte>(GameUtil::CategoryOf(key));
        case CARDTYPE::TOOL: return IconScaleIn<UpgradeCategoryConfigByte>(key);
        default: return 1;
    }
}

void CardItemData::Describe(Fields& f) {
    f("key", key);
    f("intKey", intKey);
    f("isChecked", isChecked);
    f("isUpgradeChecked", isUpgradeChecked);
    f("totalPieces", totalPieces);
    f("questionOrder", questionOrder);
    f("cardType", cardType);
    f("order", order);
    f("interval", interval);
    f("starLevel", starLevel);
    f("poolType", poolType);
    f("currentPieces", currentPieces);
    f("lastShowRound", lastShowRound);
    f("progress", progress);
}

}  // namespace lk
