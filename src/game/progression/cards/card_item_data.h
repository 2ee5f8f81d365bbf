// One card of the collection. It fills up piece by piece and then gives its item; a helper card's pieces are a stock.
#pragma once

#include <string>

namespace lk {

class Fields;

// A dress-up item, a level of a decoration, or a helper card.
enum class CARDTYPE { NONE, NORMAL, UPGRADE, TOOL };

// Drawn for coins, and for pearls.
enum class POOLTYPE { ORDINARY, HIGH };

// The helper cards. A value's name is its card's key.
enum class PropCardType { MustVIP, NoFail, ResetPatience, FastFinish };

struct CardItemData {
    // The values of `isUpgradeChecked` after 0.
    static constexpr int kUpgradeWaiting = 1;
    static constexpr int kUpgradeApplied = 2;

    // Of its item.
    std::string key;
    // Of its row in the pool's table.
    int intKey = 0;
    // It has been looked at in the card book since it became full.
    bool isChecked = false;
    int isUpgradeChecked = 0;
    int totalPieces = 0;
    // Which cards a ten draw prefers to deal face down: 0 dresses, 1 other things to wear, 2 the rest.
    int questionOrder = 0;
    CARDTYPE cardType = CARDTYPE::NONE;
    // Lower tiers are drawn first.
    int order = 0;
    // Draws that it sits out after it has been drawn.
    int interval = 0;
    int starLevel = 0;
    POOLTYPE poolType = POOLTYPE::ORDINARY;
    int currentPieces = 0;
    // The pool's draw count when it was last drawn; 0 for never.
    int lastShowRound = 0;
    // It lies face down in the present ten draw. Not saved.
    bool isShowAsQuestion = false;
    // In percent.
    int progress = 0;

    // Both save the collection. Filling the card gives its item.
    void SetCurrentPieces(int pieces);
    void SetLastShowRound(int round);
    bool IsFull() const { return currentPieces >= totalPieces; }

    // From the tables; "" and 1 where they have no row.
    std::string name() const;
    std::string iconPath() const;
    std::string iconName() const;
    float scaleData() const;

    void Describe(Fields& f);
};

}  // namespace lk
