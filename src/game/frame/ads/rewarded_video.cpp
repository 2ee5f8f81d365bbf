#include "game/frame/ads/rewarded_video.h"

#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/analytics/fk_utils.h"
#include "platform/bridge/qv_native.h"

namespace lk::GameUtil {

QVNative& GetQVNative() { return QVNative::Instance(); }

bool NetworkAdsCheck() {
    const bool isOnline = GetQVNative().IsNetworkAvailable();
    if (isOnline) UpdateGetfreeRewardStatu::s_isGetfreeRewardReady = GetQVNative().IsRewardedVideoReady();
    return isOnline && UpdateGetfreeRewardStatu::IsGetFreeRewardVideoReady();
}

void ShowRewardedVideo(std::string_view key, FKGetFreeAdsSource source) {
    FKUtils::s_FKGetFreeSource = source;
    GetQVNative().ShowRewardedVideo(key);
}

void OnVideoRewarded(std::string key, Action grant) {
    GetQVNative().OnRewardedVideoClose.Add(grant.GetOwner(), [key, grant](const std::string& closed, int) {
        if (closed == key && GetQVNative().IsRewardItemUnlocked(key)) grant();
    });
}

}  // namespace lk::GameUtil
