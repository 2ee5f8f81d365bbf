// The card collection as it is saved.
#pragma once

#include <deque>

#include "game/progression/cards/card_item_data.h"

namespace lk {

struct CardData {
    // A new collection, from the card tables.
    static CardData Generate();

    // The free first draw of the pool has been used.
    bool ordinaryFreeUse = false;
    bool highFreeUse = false;
    // The coin pool's cards, then the pearl pool's. Cards are only ever added at the end, which moves none of those
    // that pools, draws and popups point to.
    std::deque<CardItemData> data;
    // How many tiers each pool has.
    int highMaxDeep = 0;
    int ordinaryMaxDeep = 0;
    // Draws made; a ten draw counts once.
    int ordinaryCount = 0;
    int highCountt = 0;
    // The pointing hand has been shown on a face-down card, and on the card book's button.
    bool tenCardShowHand = false;
    bool onceShowFingerToTip = false;

    // Each saves the collection.
    void SetOrdinaryFreeUse(bool used);
    void SetHighFreeUse(bool used);
    void SetOrdinaryCount(int count);
    void SetHighCountt(int count);
    void SetTenCardShowHand(bool shown);
    void SetOnceShowFingerToTip(bool shown);

    void Describe(Fields& f);
};

}  // namespace lk
