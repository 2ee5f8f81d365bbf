/*
 * Builds a popup that offers coins for a rewarded video, on top of BasePanel's opening and
 * closing. The manager's Show creates the node, and the panel's own Show fills it in and starts
 * the opening. OnStart connects the buttons and the bridge's event, through which the video's
 * result comes back.
 */
#include "modules/panels/claim_coin_script.h"

#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(ClaimCoinScript);

void ClaimCoinScript::Describe(Fields& f) {
    // Adds the base's fields, such as the container and the masks that Open and Close work on.
    BasePanel::Describe(f);
    f("getBtn", getBtn);
    f("coinIcon", coinIcon);
    f("coinText", coinText);
    f("countText", countText);
    f("closeTextBtn", closeTextBtn);
}

void ClaimCoinScript::Show(Asset<Sprite> coinTex, Callback<int> onVideoPlayedCallback, int count, Ref<Node> tran) {
    // Kept so that Close() shrinks back to the place that Open grows from.
    mOrigin = tran;
    OnVideoPlayed = std::move(onVideoPlayedCallback);
    coinIcon->sprite = std::move(coinTex);
    // Comes after the sprite is set, since the size is taken from it.
    coinIcon->SetNativeSize();
    PanelTools::SetBoldText(coinText, I18N::Get("WANT_MORE_COINS"));
    countText->SetText("+" + std::to_string(count));
    Start(Open(tran));
}

void ClaimCoinScript::OnStart() {
    PanelTools::SetBoldText(closeTextBtn, I18N::Get("NO_THANKS"));
    PanelTools::SetClick(closeTextBtn->node, {this, [this] { ShakeAndClose(closeTextBtn->node); }});
    PanelTools::SetClick(getBtn->node, {this, &ClaimCoinScript::OnClickGet});
    // Hidden until OnOpenReady, so that the video cannot be asked for while the panel is still
    // growing.
    getBtn->node->SetActive(false);
    getBtn->RestartPulse();
    QVNative::Instance().OnRewardedVideoClose.Add(this, [this](const std::string& key, int) {
        OnVideoPlayed(QVNative::Instance().IsRewardItemUnlocked(key) ? 1 : 0);
    });
    // Connects the optional close button, which this override would otherwise leave without a
    // handler.
    BasePanel::OnStart();
}

void ClaimCoinScript::SetBtnText(bool isNetworkOK) { getBtn->SetBtnText(isNetworkOK); }

void ClaimCoinScript::UpdateGetBtnState(bool isNetworkOK) { getBtn->UpdateGetBtnState(isNetworkOK); }

void ClaimCoinScript::OnOpenReady() { getBtn->node->SetActive(true); }

void ClaimCoinScript::OnClickGet() {
    // Without a video to take, neither the start is reported nor the bridge called.
    if (!getBtn->TakeVideo()) return OnRewardVideoNotReadyClick();
    OnStartPlayGetFreeRewardVideo();
    QVNative::Instance().ShowRewardedVideo(mClaimCoin);
}

Ref<ClaimCoinScript> ClaimCoinManager::Show(bool isLandscape, Asset<Sprite> coinTex, int coinCount,
                                            Callback<int> onVideoPlayed, Ref<Canvas> renderCanvas, Ref<Node> tran,
                                            float closeBtnDelayShowTime) {
    CloseBtnDelayShowTime = closeBtnDelayShowTime;
    const Ref<Node> root = PanelTools::CreateOnCanvas(isLandscape ? "ClaimCoinL" : "ClaimCoinP", renderCanvas);
    // The same 0, 20 that Open's move ends on. Without an origin Open does not move the node, so
    // it has to be placed here.
    root->SetLocalPosition({0, 20, 0});
    const auto panel = root->Get<ClaimCoinScript>();
    panel->Show(std::move(coinTex), std::move(onVideoPlayed), coinCount, tran);
    return panel;
}

}  // namespace lk
