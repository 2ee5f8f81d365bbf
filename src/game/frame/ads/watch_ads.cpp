/*
 * Runs a popup whose big button starts a rewarded video and which closes itself once that video
 * has been earned. What follows a close, a click or a success is left to the opener's three
 * actions.
 */
#include "game/frame/ads/watch_ads.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/tween_effects.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(WatchAds);

void WatchAds::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("showAdsBtn", showAdsBtn);
    f("showAdsBtnBig", showAdsBtnBig);
    f("p002pet", p002pet);
    f("p004pet", p004pet);
    f("p005pet", p005pet);
}

void WatchAds::OnCreate() {
    // Wrapped in a lambda so that onCloseClick is read at the click; the opener sets it after the
    // popup is created.
    BindCloseButton("Close", {this, [this] { onCloseClick(); }});
    BindButton(showAdsBtnBig, {this, &WatchAds::ClickAds});
    QVNative::Instance().OnRewardedVideoClose.Add(this, &WatchAds::OnGetFreeVideoCallback);
    Ex::HideGracefully(showAdsBtn);
    Ex::Show(showAdsBtnBig);
}

void WatchAds::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    GameUtil::PlayBreathAction(showAdsBtnBig, 1.1f, 0.6f);
}

void WatchAds::ClickAds() {
    if (GameUtil::NetworkAdsCheck()) QVNative::Instance().ShowRewardedVideo(GetFreeKey);
    // Runs even when no video could be shown and the network tip opened instead.
    onAdsBtnClick();
}

void WatchAds::OnGetFreeVideoCallback(const std::string& key, int tag) {
    Log::Error("OnNotifyGetFree={},{}", key, tag);
    // Any rewarded video raises this event; another key or an abandoned video leaves the popup
    // open.
    if (key != GetFreeKey || !QVNative::Instance().IsRewardItemUnlocked(key)) return;
    Hide();
    onPlayAdsSuccess();
}

}  // namespace lk
