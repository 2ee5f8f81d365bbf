/*
 * Shows one card enlarged in a popup that a tap on its mask or its back button closes. ShowItem
 * fills the card's place separately from the opening, while the particle effect follows the
 * popup's own steps from OnBeginShow to OnBeginHide.
 */
#include "game/progression/cards/card_click_show.h"

#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/progression/cards/card_element.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(CardClickShow);

void CardClickShow::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("cardPos", cardPos);
    f("particlePos", particlePos);
}

void CardClickShow::ShowItem(CardItemData& card) {
    // When the card's blueprint does not load, the popup stays without a card.
    if (const Ref<CardElement> view = CardElement::Create(cardPos)) view->CardShow(card);
}

void CardClickShow::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    GameUtil::AddClickEvent(node->Find("mask"), {this, [this] { Hide(); }});
    BindCloseButton("back");
    PBase::SetSceneTouchEnable(false);
    particle = Rewards::PlayEffect("Main/show_getcard", particlePos, {SortingLayer::PopupUI1, 10});
}

void CardClickShow::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    PBase::SetSceneTouchEnable(true);
}

void CardClickShow::OnBeginHide() { Rewards::Dismiss(particle); }

}  // namespace lk
