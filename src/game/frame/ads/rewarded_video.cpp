/*
 * Checks whether a rewarded video can play, starts it, and pays out when it closes. Starting one
 * reports no result: success is known only from the native close event, which OnVideoRewarded
 * filters by key.
 */
#include "game/frame/ads/rewarded_video.h"

#include "game/frame/ads/ad_util.h"
#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/progression/tips/network_tip.h"
#include "platform/bridge/qv_native.h"

namespace lk::GameUtil {

QVNative& GetQVNative() { return QVNative::Instance(); }

bool NetworkAdsCheck(std::string_view /*getFreeKey*/) {
    const bool isOnline = GetQVNative().IsNetworkAvailable();
    // Asks the native layer afresh, since the polled flag may be out of date; the next line reads
    // the new answer.
    if (isOnline) UpdateGetfreeRewardStatu::s_isGetfreeRewardReady = GetQVNative().IsRewardedVideoReady(false, "");
    if (isOnline && UpdateGetfreeRewardStatu::IsGetFreeRewardVideoReady()) return true;

    using enum NetworkTip::NotworkState;
    if (const Ref<NetworkTip> tip = NetworkTip::Show(isOnline ? AdsNotReady : NoNet)) {
        tip->mCloseCallBack = {kNoOwner, [wasSmall = AdUtil::s_isSmall] { AdUtil::s_isSmall = wasSmall; }};
    }
    return false;
}

void ShowRewardedVideo(std::string_view key, FKGetFreeAdsSource source) {
    FKUtils::s_FKGetFreeSource = source;
    GetQVNative().ShowRewardedVideo(key);
}

void OnVideoRewarded(std::string key, Action grant) {
    GetQVNative().OnRewardedVideoClose.Add(grant.GetOwner(), [key, grant](const std::string& closed, int) {
        // The event also comes for other features' videos and for abandoned ones, so both tests
        // are needed before paying.
        if (closed == key && GetQVNative().IsRewardItemUnlocked(key)) grant();
    });
}

}  // namespace lk::GameUtil
