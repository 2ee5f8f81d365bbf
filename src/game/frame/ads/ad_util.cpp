/*
 * Passes the game's requests and questions about ads on to the native bridge, to KDAdUtils or to
 * the flag that UpdateGetfreeRewardStatu keeps. While CHANNEL_TEST is set, positions are not
 * recorded and the banner's size is not asked for.
 */
#include "game/frame/ads/ad_util.h"

#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/util/device.h"
#include "platform/bridge/kd_ad_utils.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_constants.h"

namespace lk {

void AdUtil::ShowInterstitial() { QVNative::Instance().ShowInterstitial(); }

void AdUtil::ShowChartBoostLoadingOutGame(bool isLoading) {
    // Only a call with isLoading false on Chinese Android is dropped; elsewhere the flag makes no
    // difference.
    if (isLoading || !GameUtil::IsChinaAndroid()) ShowInterstitial();
}

namespace Common {

using KDAdUtils::ChartboostLevel;

void ShowAds(AdsPosition position) {
    // BannerUtil::ShowAds is the one that puts a banner up, and it has its own mLastAdsPos, which
    // this does not touch.
    if (!CHANNEL_TEST) s_lastAdPos = position;
}

Vec2 GetAdsRealSize() {
    return CHANNEL_TEST ? Vec2() : QVNative::Instance().GetBannerRealSize(QVNativeConstants::ADSIZE_BANNER_AUTO);
}
bool IsAdsReallyVisible() { return QVNative::Instance().IsBannerReallyVisible(); }

void ShowChartBoostOutGame() { KDAdUtils::ShowChartboost(ChartboostLevel::LEVEL_LOADING_OUT_GAME); }
void ShowChartBoostInGame() { KDAdUtils::ShowChartboost(ChartboostLevel::LEVEL_LOADING_IN_GAME); }
void ShowChartBoostResume() { KDAdUtils::ShowChartboost(ChartboostLevel::LEVEL_RESUME); }
bool IsGetFreeRewardVideoReady(bool, std::string_view) {
    return UpdateGetfreeRewardStatu::IsGetFreeRewardVideoReady(true, "");
}
bool IsNewAndroidRule() { return QVNative::Instance().IsUseNewAndroidAdRule() && !GameUtil::IsChannel("HUAWEI"); }

}  // namespace Common
}  // namespace lk
