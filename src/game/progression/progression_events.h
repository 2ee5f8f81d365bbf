// The analytics events of the home page and its popups, by name instead of by the numbers that are sent.
#pragma once

#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/progression/cards/card_item_data.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk::GameEvents {

// The source of a popup that the card draw has opened, on whichever page.
inline constexpr const char* kCardDrawSource = "4";

// What a pointing hand leads to.
enum class Guide { DressShop = 8, CardDraw, CardBook };
enum class GuideStep { Shown, Followed };
enum class DailyBonusStep { Shown, Claimed, Declined, VideoStarted, ClaimedByVideo };
enum class NewGiftStep { Shown, VideoStarted, Closed, Unlocked };

inline void TrackGuide(Guide guide, GuideStep step) {
    FerrowickHelper::Instance()->Track("newGuide", static_cast<int>(step), static_cast<int>(guide));
}

// A claim names its day, from 1; the box counts as the sixth.
inline void TrackDailyBonus(DailyBonusStep step, std::same_as<int> auto... day) {
    FerrowickHelper::Instance()->Track("dailyReward", static_cast<int>(step), day...);
}

inline void TrackNewGift(NewGiftStep step, int gift) {
    FerrowickHelper::Instance()->Track("newGift", static_cast<int>(step), gift);
}

inline void TrackUpgradeGained(const std::string& item, const UpgradelItemsConfig& level, bool byVideo) {
    FerrowickHelper::Instance()->Track("unlockItem", byVideo ? 2 : 1, item, level.key, 1, level.IconName);
}

// The player starts a level with it.
inline void TrackUpgradeKept(const std::string& item, const UpgradelItemsConfig& level) {
    FerrowickHelper::Instance()->Track("saveItem", 1, item, level.key, 1, level.IconName);
}

inline void TrackLotteryOpened(bool onHomePage) {
    FerrowickHelper::Instance()->Track("lottery", 0, "", "", onHomePage ? 1 : 2);
}

// Unlike other spending, it sends the item and its category even though they are empty.
inline void TrackLotteryCoins(int price, int balance) {
    FerrowickHelper::Instance()->Track("useTael", static_cast<int>(FKUtils::UseCoinType::Card), price, balance, "", "");
}

inline void TrackLotteryClosed(bool onHomePage) {
    FerrowickHelper::Instance()->Track("lottery", onHomePage ? 2 : 3, "", "", "");
}

}  // namespace lk::GameEvents
