// The panel of one pool in the draw popup: its two buttons, their prices, and paying.
#pragma once

#include "engine/scene/fields.h"
#include "game/progression/cards/card_manager.h"

namespace lk {

class CardGet;
class Label;

class CardGetItem : public Component {
public:
    void SetItem(POOLTYPE pool, Ref<CardGet> popup);
    // The sparkles on the ten-draw button.
    void SetTenPar(bool shown);
    // Installed by the popup: each deals the cards that have been paid for, once the payment has arrived.
    Callback<Cards> btnGetOneCallback, btnGetTenCallback;

    void Describe(Fields& f) override;

private:
    enum class Draw { One, Ten };

    bool IsHigh() const { return _isHigh; }
    POOLTYPE Pool() const { return _isHigh ? POOLTYPE::HIGH : POOLTYPE::ORDINARY; }
    bool IsFirstDrawFree() const;
    int Price(Draw draw) const;
    void ShowPrices();
    void StartEffects();
    void Buy(Draw draw);
    void DrawCards(Draw draw);
    void Deal(Draw draw);

    Ref<Node> btnGetOne, btnGetTen;
    // What is paid flies to these.
    Ref<Node> iconGetOne, iconGetTen;
    // The coin pool's prices, and the pearl pool's.
    Ref<Label> textGetOne, textGetTen, textGetOneHigh, textGetTenHigh;
    // One of the two shows on the single draw's button.
    Ref<Node> textGetOneFree, textGetOneCost;
    Ref<Node> bg;
    Ref<Node> btnOneParPos, btnTenParPos, bgParPos;

    bool _isHigh = false;
    Ref<CardGet> _cardGet;
    Ref<Node> tenBtnPar;
    // From the payment until it has arrived on the button.
    Cards mDrawn;
};

}  // namespace lk
