/*
 * Offers a video to carry on after a failed level. Closing the popup calls OnCloseCallback, while
 * a finished video hides it and calls OnGetfreeCallback. The video's outcome comes back through an
 * event, not from ClickAds.
 */
#include "game/restaurant/level/popups/game_lose.h"

#include "engine/scene/fields.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/tween_effects.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(GameLose);

namespace {

using GameEvents::PopupStep;

void Report(PopupStep step) { GameEvents::TrackPopup(GameEvents::Popup::GameLose, step); }

}  // namespace

void GameLose::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("showAdsBtn", showAdsBtn);
}

void GameLose::OnCreate() {
    BindCloseButton("close", {this, [this] {
                                  Report(PopupStep::Closed);
                                  OnCloseCallback();
                              }});
    BindButton(showAdsBtn, {this, &GameLose::ClickAds}, 1, false);
    // The event is not this popup's own: it passes a key, by which the handler picks out its
    // videos.
    GameUtil::GetQVNative().OnRewardedVideoClose.Add(this, &GameLose::OnGetFreeVideoCallback);
}

void GameLose::OnBeginShow() {
    Report(PopupStep::Shown);
    GameUtil::PlayParticleFromResourceNew("Particles/Partical_Blueprint/P001_Chef/bg_leaf.blueprint", node);
    PopupWindowBase::OnBeginShow();
    GameUtil::PlayBreathAction(showAdsBtn, 1.2f, 0.5f);
}

void GameLose::ClickAds() {
    // Without an advertisement to show nothing is reported and the popup stays open, so the player
    // can try again or close it.
    if (!GameUtil::NetworkAdsCheck()) return;
    Report(PopupStep::VideoStarted);
    GameUtil::ShowRewardedVideo(GetFreeKey, FKGetFreeAdsSource::SpecialLevelFailSpringBackLife);
}

void GameLose::OnGetFreeVideoCallback(const std::string& key, int /*tag*/) {
    // A video that was broken off has the right key but no unlocked reward, and leaves the popup
    // as it was.
    if (key != GetFreeKey || !GameUtil::GetQVNative().IsRewardItemUnlocked(key)) return;
    Report(PopupStep::Rewarded);
    Hide(kCloseDelay, false);
    OnGetfreeCallback();
}

}  // namespace lk
