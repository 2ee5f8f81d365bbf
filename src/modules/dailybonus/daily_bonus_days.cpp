// The panel's first face: the five days.
#include "engine/ui/canvas_group.h"
#include "modules/dailybonus/bonus_item_script.h"
#include "modules/dailybonus/daily_bonus_main_script.h"
#include "modules/dailybonus/finger_hint_script.h"
#include "modules/panels/video_offer_button.h"

namespace lk::QORVEL::MODULE::DailyBonus {

Routine DailyBonusMainScript::ShowDays() {
    co_await NextFrame();
    dayPanel->node->SetActive(true);
    SetTitles(panelTitle, dayOffer);
    SetPanelBtnActions(dayOffer, mDayGetFreeKey);
    giftPanel->SetActive(false);
    dayOffer.SetActive(false);

    // The panel opens only while a day is to be claimed. That day stays the one to claim even if the clock moves
    // while the cells appear, for this face has no other way out.
    const int toClaim = C::GotDayInx() + 1;
    const Ref<BonusItemScript> theDay = days.at(toClaim);
    for (int index = 0; const Ref<BonusItemScript> day : days) {
        using enum ItemState;
        co_await NextFrame();
        co_await day->Show({.index = index,
                            .state = index < toClaim    ? Got
                                     : index == toClaim ? PreGot
                                                        : Normal,
                            .gift = mRequest.itemIcons.at(index),
                            .fitScale = mRequest.itemIconFitScale,
                            .highlight = {blockBg, itemBg},
                            .layer = mRequest.layerName,
                            .onClickRightGift = {this, &DailyBonusMainScript::ClaimDay}});
        co_await NextFrame();
        ++index;
    }
    mTheGift = theDay->item;
    fingerHint->SetFingerClickTarget(theDay->item->node, {0.3f, -0.4f, 0});
}

void DailyBonusMainScript::ClaimDay() {
    panelMask->SetActive(true);
    C::SetItemGot();
    OnSaveGiftClaimed(C::GotDayInx(), ClaimFrom::Day);
    RefreshDays();
    giftPanel->SetActive(true);
    PlaySound("bling1");
    fingerHint->HideFinger();
    Start(PresentGift(days.at(C::GotDayInx())));
}

Routine DailyBonusMainScript::ClaimExtraDay() {
    dayOffer.getMoreBtn->Collapse();
    if (mRequest.thanksBtnDelayShowTime != 0) co_await Tweens::Fade(dayOffer.thanksBtn, 0, 0.2f);
    co_await NextFrame();
    const Ref<BonusItemScript> shown = days.at(C::GotDayInx());
    if (C::GotDayInx() < C::kLastDay && shown->item->sprite) {
        shown->PutGiftBack(GiftBound());
        C::SetItemGot();
        OnSaveGiftClaimed(C::GotDayInx(), ClaimFrom::DayMore);
        // The cells keep their looks while the gift flies.
        const Ref<BonusItemScript> next = days.at(C::GotDayInx());
        co_await PresentGift(next);
        mTheGift = next->item;
        RefreshDays();
    }
    panelMask->SetActive(false);
}

// The gift is the one shown last already in its flight, within which the farewell after the fifth day begins.
Routine DailyBonusMainScript::PresentGift(Ref<BonusItemScript> day) {
    mTheGift = day->item;
    co_await day->DoGotEffect(dayOffer.giftRoot, C::ITEM_BOUND * mRequest.giftItemIconFitScale);
    if (mLeaving) co_return;
    Cheer(C::Voice::AUDIO_CHEERS_GIFT);
    const bool daysRemain = C::GotDayInx() < C::kLastDay;
    dayOffer.SetActive(daysRemain);
    co_await (daysRemain ? OfferNextDay() : ClosePanel());
}

Routine DailyBonusMainScript::OfferNextDay() {
    dayOffer.getMoreBtn->RestartPulse();
    dayOffer.closeBtn->node->SetLocalScale(0);
    dayOffer.getMoreBtn->UpdateState(true);
    dayOffer.thanksBtn->SetAlpha(0);
    dayOffer.ShowGetMoreWhole();
    PointAtOffer(dayOffer);
    co_await Seconds(mRequest.thanksBtnDelayShowTime);
    dayOffer.thanksBtn->SetAlpha(1);
    Tweens::Scale(dayOffer.closeBtn->node, 1, 0.5f).SetEase(Ease::OutBack);
    co_await NextFrame();
    panelMask->SetActive(false);
}

void DailyBonusMainScript::RefreshDays() {
    for (int index = 0; const Ref<BonusItemScript> day : days) day->SetState(C::GetItemState(index++));
}

}  // namespace lk::QORVEL::MODULE::DailyBonus
