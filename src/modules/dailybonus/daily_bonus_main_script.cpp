/*
 * Runs the daily bonus panel from its binding to its destruction. Bind stores the caller's
 * request, Begin picks the face to show, the days or the box, and only after that does the panel
 * listen for closing videos. A press then leads either through Decline to ClosePanel, or through
 * AskForMore to a video whose end comes back in OnVideoClosed and is routed by its key. mLeaving
 * goes on once and stays on, so that a later press starts neither a video nor a second farewell.
 */
#include "modules/dailybonus/daily_bonus_main_script.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "modules/dailybonus/bonus_item_script.h"
#include "modules/dailybonus/finger_hint_script.h"
#include "modules/panels/panel_tools.h"
#include "modules/panels/video_offer_button.h"
#include "platform/bridge/qv_native.h"

namespace lk::QORVEL::MODULE::DailyBonus {

LK_COMPONENT(DailyBonusMainScript);

namespace {

constexpr float kFadeSeconds = 0.5f;
// The gift stays under its confetti for this long.
constexpr float kFarewellSeconds = 2.2f;

}  // namespace

void DailyBonusMainScript::Offer::Describe(Fields& f) {
    f("buttons", buttons);
    f("closeBtn", closeBtn);
    f("thanksBtn", thanksBtn);
    f("getMoreBtn", getMoreBtn);
    f("giftRoot", giftRoot);
}

void DailyBonusMainScript::Offer::SetActive(bool active) const { buttons->node->SetActive(active); }

void DailyBonusMainScript::Offer::ShowGetMoreWhole() const {
    getMoreBtn->node->Get<Image>()->color = Color{};
    getMoreBtn->node->SetLocalScale(1);
}

void DailyBonusMainScript::Describe(Fields& f) {
    f("dayPanel", dayPanel);
    f("panelTitle", panelTitle);
    f("days", days);
    f("giftPanel", giftPanel);
    f("dayOffer", dayOffer);
    f("blockBg", blockBg);
    f("itemBg", itemBg);
    f("boxPanel", boxPanel);
    f("boxPanelTitle", boxPanelTitle);
    f("boxCoinText", boxCoinText);
    f("boxAnim", boxAnim);
    f("giftItem", giftItem);
    f("boxOffer", boxOffer);
    f("charRoot", charRoot);
    f("panelMask", panelMask);
    f("successParticle", successParticle);
    f("fingerHint", fingerHint);
}

void DailyBonusMainScript::Bind(Request request) {
    // The parameter is moved from here on, so everything below has to read mRequest instead.
    mRequest = std::move(request);
    OnSaveGiftClaimed = mRequest.onSaveGiftClaimed;
    OnDailyPanelClose = mRequest.onDailyPanelClose;
    SetCamera(mRequest.panelCamera ? mRequest.panelCamera : Camera::Main());
    for (const auto canvas : node->GetAllInChildren<Canvas>(Search::All)) canvas->sorting.layer = mRequest.layerName;
    mRequest.charCallback(charRoot);
}

void DailyBonusMainScript::SetCamera(Ref<Camera> camera) {
    const Ref<Canvas> canvas = node->Get<Canvas>();
    canvas->camera = camera;
    canvas->Fit();
}

// The saved index picks the face. At 3 the fifth day is still open, since 3 < 4, and the days are
// shown; from 4 on it is the box, if there are coins. DailyBonusManager::Show already refuses a
// finished run without coins.
Routine DailyBonusMainScript::Begin() {
    panelMask->SetActive(true);
    co_await NextFrame();
    PlaySound(C::GetSoundName(C::Voice::AUDIO_COME_TOMORROW));
    co_await NextFrame();
    if (C::GotDayInx() < C::kLastDay) {
        co_await ShowDays();
    } else if (!mRequest.coins.empty()) {
        co_await ShowBox();
    } else {
        co_await ClosePanel();
    }
    panelMask->SetActive(false);
    co_await NextFrame();
    // Added only after the face has been shown, so a video that closes during the opening is not
    // handled here.
    QVNative::Instance().OnRewardedVideoClose.Add(this, &DailyBonusMainScript::OnVideoClosed);
    OnPanelOpen();
}

// Whatever happens to a video, the player is never locked out for long.
void DailyBonusMainScript::OnUpdate() {
    // The time left is refilled when it runs out, not when the mask goes on: after 3 seconds of
    // mask during the opening, the next showing has 2 seconds left.
    if (!panelMask->IsActiveSelf()) return;
    maskDuration -= Time::kDelta;
    if (maskDuration > 0) return;
    panelMask->SetActive(false);
    maskDuration = kMaskSeconds;
}

void DailyBonusMainScript::SetTitles(Ref<Label> title, const Offer& offer) const {
    title->SetText(C::PanelTitle());
    offer.thanksBtn->SetText(C::BtnThanksText());
    C::GetFont()->ApplyTo(*title);
    C::GetFont()->ApplyTo(*offer.thanksBtn);
}

// The handlers run long after this call, so they copy the offer. Of videoKey they copy only the
// view: its characters must outlive the buttons, as those of the two static keys do.
void DailyBonusMainScript::SetPanelBtnActions(const Offer& offer, std::string_view videoKey) {
    for (const Ref<Node> button : {offer.closeBtn->node, offer.thanksBtn->node}) {
        PanelTools::SetClick(button, {this, [=, this] { Start(Decline(offer, button)); }});
    }
    PanelTools::SetClick(offer.getMoreBtn->node, {this, [=, this] { AskForMore(offer, videoKey); }});
}

void DailyBonusMainScript::PointAtOffer(const Offer& offer) {
    if (mLeaving) return;
    const Ref<VideoOfferButton> button = offer.getMoreBtn;
    const Vec3 offset(mRequest.isLandscape ? 2.4f : 1, -0.2f, 0);
    // The check runs again at each showing, so the finger stays away while no video is ready and
    // comes back when one is.
    fingerHint->SetFingerClickTarget(button->node, offset, {}, [button] { return button->IsReady(); });
}

void DailyBonusMainScript::AskForMore(const Offer& offer, std::string_view videoKey) {
    fingerHint->HideFinger();
    // mLeaving is tested first, so a panel on its way out does not take a video.
    if (mLeaving || !offer.getMoreBtn->TakeVideo()) return;
    panelMask->SetActive(true);
    OnStartPlayGetFreeRewardVideo(videoKey == mDayGetFreeKey ? 0 : 1);
    QVNative::Instance().ShowRewardedVideo(videoKey);
}

// Whether the reward was earned is looked up by key; the second argument is not used. Both reports
// go out before a claim starts, so they carry the index as it stood when the video closed: with
// days 0 and 1 claimed, a day video reports 1.
void DailyBonusMainScript::OnVideoClosed(const std::string& key, int) {
    const bool unlocked = QVNative::Instance().IsRewardItemUnlocked(key);
    const bool forDay = key == mDayGetFreeKey;
    OnVideoPlayed(unlocked ? 1 : 0);
    OnVideoPlayedCallback(forDay ? ClaimFrom::DayMore : ClaimFrom::BoxMore, forDay ? C::GotDayInx() : mToOpenIndex,
                          unlocked);
    // After an earned reward the mask stays on over the claim that follows; otherwise it lifts at
    // once, and the offer can be pressed again.
    panelMask->SetActive(unlocked);
    if (!unlocked) return;
    fingerHint->HideFinger();
    if (forDay) Start(ClaimExtraDay());
    if (key == mBoxGetFreeKey) ClaimExtraBox();
}

// Both parameters are taken by value, because the routine outlives the click that started it and
// uses them after its first wait.
Routine DailyBonusMainScript::Decline(Offer offer, Ref<Node> button) {
    if (std::exchange(mLeaving, true)) co_return;
    co_await PanelTools::ShakeScale(button, 0.2f, 0.3f, 50);
    fingerHint->HideFinger();
    // These fades are not awaited, so they run alongside the farewell in ClosePanel.
    Tweens::Fade(offer.buttons, 0, kFadeSeconds);
    Tweens::Fade(boxPanelTitle->node->GetInParents<CanvasGroup>(), 0, kFadeSeconds);
    // Stops whatever still animates the gift's backing. It has to come before the new fade, which
    // it would otherwise stop as well.
    Tweens::Kill(offer.giftRoot);
    Tweens::Fade(offer.giftRoot, 0, kFadeSeconds);
    co_await ClosePanel();
}

Routine DailyBonusMainScript::ClosePanel() {
    // Begin can come here without Decline, so the flag is set again.
    mLeaving = true;
    PlaySound("bling2");
    ShowEffect(successParticle, mRequest.layerName, Order::kFarewell);
    OnHideCharacter();
    co_await Tweens::Fade(dayPanel, 0, kFadeSeconds);
    // Together with the fade before it, this keeps the node for about 2.7 seconds after the effect
    // starts.
    co_await Seconds(kFarewellSeconds);
    dayPanel->node->SetActive(false);
    // Handed over before Destroy, while the panel that shows the gift still exists.
    DoGiftToLoot(mTheGift);
    node->Destroy();
    fingerHint->HideFinger();
    OnDailyPanelClose();
}

void DailyBonusMainScript::PlaySound(const std::string& clipName) {
    // Makes sure that the node has an audio source before a clip is played on it.
    node->GetOrAdd<AudioSource>();
    PanelTools::PlayClip(node, "Sounds/" + clipName);
}

// The request's voice switch is asked here and not in PlaySound, so the greeting in Begin does not
// depend on it.
void DailyBonusMainScript::Cheer(C::Voice voice) {
    if (mRequest.isNeedPlayVoice) PlaySound(C::GetSoundName(voice));
}

}  // namespace lk::QORVEL::MODULE::DailyBonus
