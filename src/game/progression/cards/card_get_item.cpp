/*
 * Sells draws from one card pool and hands the drawn cards to the popup. SetItem dresses the panel
 * for coins or pearls and wires both buttons to Buy, which checks the pool and the purse, starts
 * the payment and at once has DrawCards choose and save the cards. They wait in mDrawn until the
 * payment's callback runs Deal, which passes them to the popup's callback and shows the new
 * prices. mDrawn has room for one draw, so a second Buy must not start before Deal has emptied it.
 */
#include "game/progression/cards/card_get_item.h"

#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "game/frame/ads/pearl_videos.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/extensions.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/cards/card_no_pearl_tip_panel.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/progression/tips/no_heart_dialog_util.h"

namespace lk {

LK_COMPONENT(CardGetItem);

namespace {

// Ten cards cost as much as nine single draws: 900 coins instead of 1000, or 9 pearls instead of
// 10.
constexpr int generalOneCost = 100, generalTenCost = 900;
constexpr int highOneCost = 1, highTenCost = 9;

// In the restaurant the draw popup lies on top of the upgrade popup.
Sorting EffectSorting() { return {SortingLayer::PopupUI1, PBase::s_curRunGameNumber == PageNumber::P001 ? 120 : 60}; }

}  // namespace

void CardGetItem::Describe(Fields& f) {
    f("btnGetOne", btnGetOne);
    f("btnGetTen", btnGetTen);
    f("iconGetOne", iconGetOne);
    f("iconGetTen", iconGetTen);
    f("textGetOne", textGetOne);
    f("textGetTen", textGetTen);
    f("textGetOneHigh", textGetOneHigh);
    f("textGetTenHigh", textGetTenHigh);
    f("textGetOneFree", textGetOneFree);
    f("textGetOneCost", textGetOneCost);
    f("bg", bg);
    f("btnOneParPos", btnOneParPos);
    f("btnTenParPos", btnTenParPos);
    f("bgParPos", bgParPos);
}

void CardGetItem::SetItem(POOLTYPE pool, Ref<CardGet> popup) {
    _isHigh = pool == POOLTYPE::HIGH;
    _cardGet = popup;
    for (const Ref<Node> icon : {iconGetOne, iconGetTen}) {
        Rewards::ShowPicture(icon, "UI/Common/commonui", IsHigh() ? "pearl" : "coin");
    }
    GameUtil::changeDynamicSprite(bg, "UI/Card", IsHigh() ? "bg_cardget02" : "bg_cardget01");
    ShowPrices();
    // Until this timer has run, tenBtnPar is null and SetTenPar has no sparkles to switch.
    After(0.5f, {this, &CardGetItem::StartEffects});
    GameUtil::AddClickEvent(btnGetOne, {this, [this] { Buy(Draw::One); }});
    GameUtil::AddClickEvent(btnGetTen, {this, [this] { Buy(Draw::Ten); }});
}

void CardGetItem::SetTenPar(bool shown) { Ex::SetActiveGracefully(tenBtnPar, shown); }

bool CardGetItem::IsFirstDrawFree() const {
    const CardData& collection = CardManager::Instance().cardData;
    return !(IsHigh() ? collection.highFreeUse : collection.ordinaryFreeUse);
}

// Only a single draw can be free. A ten draw costs its full price and leaves the free draw for
// later.
int CardGetItem::Price(Draw draw) const {
    if (draw == Draw::Ten) return IsHigh() ? highTenCost : generalTenCost;
    if (IsFirstDrawFree()) return 0;
    return IsHigh() ? highOneCost : generalOneCost;
}

void CardGetItem::ShowPrices() {
    for (const Ref<Label> text : {textGetOne, textGetTen}) text->node->SetActive(!IsHigh());
    for (const Ref<Label> text : {textGetOneHigh, textGetTenHigh}) text->node->SetActive(IsHigh());
    (IsHigh() ? textGetOneHigh : textGetOne)->SetText(std::to_string(Price(Draw::One)));
    (IsHigh() ? textGetTenHigh : textGetTen)->SetText(std::to_string(Price(Draw::Ten)));
    textGetOneFree->SetActive(IsFirstDrawFree());
    textGetOneCost->SetActive(!IsFirstDrawFree());
}

void CardGetItem::StartEffects() {
    tenBtnPar = Rewards::PlayEffect("Main/ten_show", btnTenParPos, EffectSorting());
    Rewards::PlayEffect(IsHigh() ? "Main/card_bgp02" : "Main/card_bgp01", bgParPos, EffectSorting());
}

void CardGetItem::Buy(Draw draw) {
    if (!_cardGet->IsReadyToDraw()) return;
    _cardGet->ShowInvitations(false);
    const bool isTen = draw == Draw::Ten;
    if (!CardManager::Instance().CanDraw(Pool(), isTen ? CardManager::kTenDraw : 1))
        return Common::PlaySoundEffect("Common:004");

    // Read before DrawCards uses up the free draw: asked afterwards, the first single draw would
    // cost 100 coins or 1 pearl.
    const int price = Price(draw);
    // A free draw gets past this with an empty purse, as 0 is not less than 0.
    if ((IsHigh() ? GameDataManager::GetPearlNumber() : GameDataManager::GetCoinNumber()) < price) {
        Common::PlaySoundEffect("Common:button");
        return IsHigh() ? GameUtil::WatchAdToAddPearl(CardNoPearlTipPanel::kFromCardPool)
                        : NoHeartDialogUtil::Show(50, true);
    }

    Common::PlaySoundEffect("Common:023");
    // A further tap while the payment flies would overwrite mDrawn, and the cards of the first
    // draw would not be dealt.
    PBase::SetSceneTouchEnable(false);
    Rewards::PlayEffect("Common/click_btn", isTen ? btnTenParPos : btnOneParPos, EffectSorting());
    const Vec3 target = (isTen ? iconGetTen : iconGetOne)->Position();
    const Action deal{this, [this, draw] { Deal(draw); }};
    if (IsHigh()) {
        // A free draw goes through here too, with a price of 0, because its cards are also dealt
        // by the callback.
        CommonUI::Instance->SubPearl(price, target, true, deal);
        FKUtils::TrackUsePearl(FKUtils::UsePearlType::Card, price);
    } else {
        CommonUI::Instance->SubCoin(price, target, true, deal);
        GameEvents::TrackLotteryCoins(price, GameDataManager::GetCoinNumber());
    }
    // The pool is sent as 1 for coins and 2 for pearls, the draw as 1 for a single and 2 for ten.
    _cardGet->SendLotteryEvent(IsHigh() ? 2 : 1, isTen ? 2 : 1);
    DrawCards(draw);
}

// The pieces are saved together with the payment, so that quitting while the coins fly loses nothing.
void CardGetItem::DrawCards(Draw draw) {
    CardManager& cards = CardManager::Instance();
    if (draw == Draw::Ten) {
        AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kTenDraw);
        mDrawn = cards.GetTenRandomCard(Pool());
        IsHigh() ? CardManager::GenerateHighQuestion(mDrawn) : CardManager::GenerateOrdinaryQuestion(mDrawn);
    } else {
        mDrawn = {cards.GetOneRandomCard(Pool())};
        IsHigh() ? cards.cardData.SetHighFreeUse(true) : cards.cardData.SetOrdinaryFreeUse(true);
    }
    // The count is read anew for each slot, so a helper card with 4 pieces that fills three slots
    // ends with 7.
    for (CardItemData* card : mDrawn) card->SetCurrentPieces(card->currentPieces + 1);
    Prefs::Save();
}

void CardGetItem::Deal(Draw draw) {
    (draw == Draw::Ten ? btnGetTenCallback : btnGetOneCallback)(std::exchange(mDrawn, {}));
    // The free draw was used up at the payment, but the button changes from free to its cost only
    // here.
    ShowPrices();
}

}  // namespace lk
