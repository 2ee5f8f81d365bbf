/*
 * Turns native ad events into numbered analytics steps and maintains the shared flag for a ready
 * video. The start of an interstitial or a video clears the flag, as does the close of a video,
 * and a poll sets it again once the native layer has one. The listeners are registered in OnStart
 * with the component as their owner.
 */
#include "game/frame/ads/update_getfree_reward_statu.h"

#include "engine/core/log.h"
#include "game/frame/analytics/fk_utils.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

constexpr float kPollSeconds = 3;

// As the native layer reports a click.
enum class AdKind { Banner = 1, Interstitial, RewardedVideo };
// The numbers are sent to analytics as they are, 1 for Started to 4 for Clicked, so a new step
// belongs at the end.
enum class AdStep { Started = 1, Finished, Abandoned, Clicked };

void Track(const char* event, AdStep step, const auto& source, const char* reason = "") {
    FerrowickHelper::Instance()->Track(event, static_cast<int>(step), source, reason, FKUtils::GetFKAdsNetState());
}

void TrackInterstitial(AdStep step) {
    // An interstitial that nobody gave a source goes unreported, except for clicks on it.
    if (FKUtils::s_FKInterstitialSource == FKInterstitialAdsSource::None && step != AdStep::Clicked) return;
    Track("interstitial", step, FKUtils::GetFKInterstitialAdsSource());
}

void TrackVideo(AdStep step) {
    Track("rewardedVideo", step, FKUtils::GetFKGetFreeAdsSource(), step == AdStep::Abandoned ? "UserCancel" : "");
}

void TrackClick(int code) {
    // A code outside 1 to 3 matches no case and is dropped.
    switch (static_cast<AdKind>(code)) {
        case AdKind::Banner: return Track("banner", AdStep::Clicked, "");
        case AdKind::Interstitial: return TrackInterstitial(AdStep::Clicked);
        case AdKind::RewardedVideo: return TrackVideo(AdStep::Clicked);
    }
}

}  // namespace

void UpdateGetfreeRewardStatu::OnStart() {
    QVNative& native = QVNative::Instance();
    native.OnAdsClick.Add(this, TrackClick);
    native.OnInterstitialStart.Add(this, [] {
        s_isGetfreeRewardReady = false;
        TrackInterstitial(AdStep::Started);
    });
    native.OnInterstitialClose.Add(this, [] { TrackInterstitial(AdStep::Finished); });
    native.OnRewardedVideoStart.Add(this, [] {
        s_isGetfreeRewardReady = false;
        Log::Info("ads:OnGetFreeRewardVideoStart 1");
        TrackVideo(AdStep::Started);
    });
    native.OnRewardedVideoReward.Add(this, [] {
        Log::Info("ads:OnGetFreeRewardVideoCallback 2");
        TrackVideo(AdStep::Finished);
    });
    native.OnRewardedVideoClose.Add(this, [](const std::string& key, int) {
        s_isGetfreeRewardReady = false;
        Log::Info("ads:OnRewardedVideoClose");
        // A video watched to the end was already reported as Finished by the reward event, so only
        // one that is still locked counts as abandoned.
        if (!QVNative::Instance().IsRewardItemUnlocked(key)) TrackVideo(AdStep::Abandoned);
    });

    // After a video the flag can therefore lag by up to three seconds, unless NetworkAdsCheck asks
    // in between.
    Every(kPollSeconds, kPollSeconds, [] {
        if (s_gameInitComplete && !s_isGetfreeRewardReady)
            s_isGetfreeRewardReady = QVNative::Instance().IsRewardedVideoReady(false, "");
    });
}

}  // namespace lk
