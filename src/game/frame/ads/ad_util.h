// The moments at which the game asks for an interstitial, and older ways of asking about ads.
#pragma once

#include "engine/core/math.h"
#include "game/frame/ads/banner_util.h"

namespace lk {

namespace AdUtil {

// How far the controls last moved for the banner.
inline float s_hRealUIHeight = 0;
// The size of the browser's banner.
inline bool s_isSmall = true;

void ShowInterstitial();
inline void ShowChartBoostOnStartUp() { ShowInterstitial(); }
inline void ShowChartBoostOnClickPlayButton() { ShowInterstitial(); }
inline void ShowChartBoostOnResume() { ShowInterstitial(); }
inline void ShowChartBoostTakePhoto() { ShowInterstitial(); }
inline void ShowChartBoostLoadingInGame() { ShowInterstitial(); }
// The Chinese stores allow it only over the loading overlay.
void ShowChartBoostLoadingOutGame(bool isLoading);
inline bool IsShowChartBoost() { return true; }
inline void ShowNativeAd(bool /*isSmall*/) {}

}  // namespace AdUtil

namespace Common {

using AdsPosition = BannerAdsPosition;

inline bool CHANNEL_TEST = false;
inline bool DEBUG = false;
inline bool sIsGetFreeType1 = true;
inline AdsPosition s_lastAdPos = AdsPosition::Bottom;

// Only records the position.
void ShowAds(AdsPosition position);
inline AdsPosition GetAdsLastPos() { return s_lastAdPos; }
inline void ShowAdsLastPos() { ShowAds(s_lastAdPos); }
// Of the native banner, in screen points.
Vec2 GetAdsRealSize();
bool IsAdsReallyVisible();

void ShowChartBoostOutGame();
void ShowChartBoostInGame();
void ShowChartBoostResume();
// The arguments change nothing.
bool IsGetFreeRewardVideoReady(bool removeGetFreeByAdsRemoved = true, std::string_view getFreeLockKey = "");
bool IsNewAndroidRule();
inline bool isGameGetFreeEnable() { return true; }
inline bool IsGetFreeType1() { return sIsGetFreeType1; }

}  // namespace Common
}  // namespace lk
