// The panel's second face: the box that follows the five days.
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "modules/dailybonus/bonus_item_script.h"
#include "modules/dailybonus/daily_bonus_main_script.h"
#include "modules/dailybonus/finger_hint_script.h"
#include "modules/panels/panel_tools.h"
#include "modules/panels/video_offer_button.h"

namespace lk::QORVEL::MODULE::DailyBonus {

namespace {

constexpr float kBoxScale = 0.8f;
constexpr float kButtonsDelay = 2;
// How long an extra box stands closed.
constexpr float kExtraBoxSuspense = 0.6f;
constexpr float kRevealSeconds = 0.83f;
constexpr Vec2 kBelowScreen{0, -2000};

}  // namespace

// Pops the closed box up and waits for a tap, which leads to ClaimBox. The box takes taps only
// once it has grown to its full 0.8.
Routine DailyBonusMainScript::ShowBox() {
    SetTitles(boxPanelTitle, boxOffer);
    fingerHint->HideFinger();
    boxOffer.giftRoot->node->SetActive(false);
    boxOffer.SetActive(false);
    boxPanel->SetActive(true);

    const Ref<Node> box = boxAnim->node;
    box->SetActive(true);
    box->SetLocalScale(0);
    co_await Tweens::Scale(box, kBoxScale, 0.3f).SetEase(Ease::OutBack);
    PanelTools::SetClick(box, {this, &DailyBonusMainScript::ClaimBox});
    boxAnim->Play("aniIdleLoop");
    fingerHint->SetFingerClickTarget(box);
    // The box can already be tapped during this wait, so OpenBox may be running before the offer's
    // buttons get their actions.
    co_await Seconds(kButtonsDelay);
    SetPanelBtnActions(boxOffer, mBoxGetFreeKey);
}

// One tap opens it: a second would be claimed again while it opens.
void DailyBonusMainScript::ClaimBox() {
    PanelTools::SetClick(boxAnim->node, nullptr);
    OnSaveGiftClaimed(mToOpenIndex, ClaimFrom::Box);
    PlaySound("Common_021");
    // Done for the first box alone; ClaimExtraBox leaves the date as it is.
    C::SaveClaimedDate();
    mOpening = Start(OpenBox(0));
}

void DailyBonusMainScript::ClaimExtraBox() {
    // Steps on before OpenBox starts, because FillBox picks the gift by this index. ClaimBox uses
    // the index as it stands.
    OnSaveGiftClaimed(++mToOpenIndex, ClaimFrom::BoxMore);
    // The previous opening may still be waiting to fade its buttons in, and would go on working on
    // the same nodes as the new one.
    mOpening.Stop();
    mOpening = Start(OpenBox(kExtraBoxSuspense));
}

// Runs for the first box and again for each extra one, so it first resets what the last run left
// behind: the buttons, the gift's scale and the box's place.
Routine DailyBonusMainScript::OpenBox(float wait) {
    const Ref<Node> box = boxAnim->node, gift = boxOffer.giftRoot->node;
    boxOffer.SetActive(true);
    // With no delay the thanks button shows from the start, and the fade at the end changes
    // nothing. With a delay of 3 it starts clear and fades in after 3 seconds.
    const float alpha = mRequest.boxThanksBtnDelayShowTime == 0 ? 1 : 0;
    boxOffer.thanksBtn->SetAlpha(alpha);
    boxOffer.closeBtn->color = boxOffer.thanksBtn->color;
    boxOffer.getMoreBtn->UpdateState(true);
    boxOffer.getMoreBtn->RestartPulse();
    gift->SetLocalScale(0);
    fingerHint->HideFinger();
    PlaySound("bling1");
    FillBox();
    gift->SetActive(true);
    // Stops a slide still under way, then brings the box back from below the screen, where the
    // last opening sent it.
    Tweens::Kill(box);
    box->SetAnchoredPosition({0, 0});
    if (wait != 0) {
        boxAnim->Play("aniIdle");
        co_await Seconds(wait);
    }

    boxAnim->Play("aniOpen");
    co_await Tweens::Scale(gift, 1, kRevealSeconds).SetEase(Ease::OutBack);
    panelMask->SetActive(false);
    mTheGift = giftItem;
    Breathe(giftItem->node);
    co_await Tweens::AnchoredMove(box, kBelowScreen, 0.5f).SetDelay(0.2f).SetEase(Ease::InBack);

    Cheer(C::Voice::AUDIO_CHEERS_BOX);
    boxOffer.ShowGetMoreWhole();
    Tweens::Fade(boxOffer.closeBtn, 1, 0.5f).SetDelay(0.4f);
    // The close button's fade runs alongside, unawaited. The finger points at the offer only after
    // the thanks button is fully in.
    co_await Tweens::Fade(boxOffer.thanksBtn, 1, 0.5f).SetDelay(mRequest.boxThanksBtnDelayShowTime);
    PointAtOffer(boxOffer);
}

// Gifts and coins are paired by position, so coins needs an entry for every icon. A gift with 0
// coins hides the text.
void DailyBonusMainScript::FillBox() {
    giftItem->sprite = mRequest.boxGiftIcons.at(BoxOpenIndex());
    giftItem->node->SetSize(GiftBound());
    const int coins = mRequest.coins.at(BoxOpenIndex());
    boxCoinText->node->SetActive(coins > 0);
    boxCoinText->SetText("+ " + std::to_string(coins));
    C::GetFont()->ApplyTo(*boxCoinText);
}

// Wraps round when there are more boxes than icons: with 3 icons, index 4 gives 1. The check for
// an empty list avoids a remainder by zero.
int DailyBonusMainScript::BoxOpenIndex() const {
    return mRequest.boxGiftIcons.empty() ? 0 : mToOpenIndex % static_cast<int>(mRequest.boxGiftIcons.size());
}

}  // namespace lk::QORVEL::MODULE::DailyBonus
