/*
 * OnUpdate polls the bridge until a video is ready, and the answer is then latched in
 * isGetFreeRewardVideoReady. mShownAsReady remembers what was last drawn, so texts and sprites are
 * set again only when the two differ. TakeVideo lowers the latch, and the next update asks the
 * bridge anew.
 */
#include "modules/panels/video_offer_button.h"

#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(VideoOfferButton);

namespace {

constexpr Color kReadyText{0.67f, 0.396f, 0.09f};
constexpr Color kWaitingText{0.286f, 0.286f, 0.286f};

std::string BadgePath(bool ready) {
    // Waiting in Chinese gives "ClaimCoin/ads_s_cn"; ready in another language gives
    // "ClaimCoin/ads".
    return std::string("ClaimCoin/ads") + (ready ? "" : "_s") + (I18N::isChinese() ? "_cn" : "");
}

}  // namespace

void VideoOfferButton::Describe(Fields& f) {
    f("videoIcon", videoIcon);
    f("btnText", btnText);
    f("btnText1", btnText1);
    f("btnText2", btnText2);
}

void VideoOfferButton::OnCreate() {
    if (PanelTools::IsAuditChannel()) videoIcon->node->Parent()->SetActive(false);
    UpdateGetBtnState(false);
}

void VideoOfferButton::OnUpdate() { UpdateState(false); }

void VideoOfferButton::UpdateState(bool force) {
    if (!isGetFreeRewardVideoReady) isGetFreeRewardVideoReady = QVNative::Instance().IsRewardedVideoReady();
    if (force || mShownAsReady != isGetFreeRewardVideoReady) UpdateGetBtnState(isGetFreeRewardVideoReady);
}

bool VideoOfferButton::TakeVideo() {
    // The exchange stands first so that the latch is lowered on the audit channel too, where the
    // answer is yes either way.
    return std::exchange(isGetFreeRewardVideoReady, false) || PanelTools::IsAuditChannel();
}

void VideoOfferButton::RestartPulse() {
    getBtnAnim.Kill();
    // Collapse leaves the scale at 0, so it is put back to 1 before the swing to 1.2 and back
    // begins.
    node->SetLocalScale(1);
    getBtnAnim = Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
    // A new tween knows nothing of the button's state; a grey button has to hold still until
    // UpdateGetBtnState resumes it.
    getBtnAnim.SetPaused(!mShownAsReady);
}

void VideoOfferButton::Collapse() {
    getBtnAnim.Kill();
    node->SetLocalScale(0);
}

void VideoOfferButton::UpdateGetBtnState(bool isNetworkOK) {
    mShownAsReady = isNetworkOK;
    SetBtnText(isNetworkOK);
    videoIcon->sprite = Resources::Load<Sprite>(BadgePath(isNetworkOK));
    node->Get<Image>()->sprite = Resources::Load<Sprite>(isNetworkOK ? "ClaimCoin/f04" : "ClaimCoin/f03");
    getBtnAnim.SetPaused(!isNetworkOK);
}

void VideoOfferButton::SetBtnText(bool isNetworkOK) {
    PanelTools::SetBoldText(btnText, isNetworkOK ? "" : I18N::Get("CONNECTING"));
    // This line stays in both states, beside CONNECTING while waiting and GET_FREE2 once ready.
    // The label not needed is emptied, not hidden.
    PanelTools::SetBoldText(btnText1, I18N::Get("GET_FREE1"));
    PanelTools::SetBoldText(btnText2, isNetworkOK ? I18N::Get("GET_FREE2") : "");
    btnText->color = btnText1->color = btnText2->color = isNetworkOK ? kReadyText : kWaitingText;
}

}  // namespace lk
