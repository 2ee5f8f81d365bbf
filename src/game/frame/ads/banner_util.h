// The native banner. The controls that are anchored on its edge make way first, and move back when it goes.
#pragma once

namespace lk {

enum class BannerAdsPosition { Top, Bottom };

namespace BannerUtil {

inline BannerAdsPosition mLastAdsPos = BannerAdsPosition::Bottom;

void ShowBannarAd(BannerAdsPosition position = BannerAdsPosition::Bottom);
inline void ShowLastBannarAd() { ShowBannarAd(mLastAdsPos); }
void HideBannarAd(bool isImmediatelyHide = false);

// The banner alone. It is never shown during a page switch.
void ShowAds(BannerAdsPosition position);
// Whatever `isRefresh` says.
void HideAds(bool isRefresh = false);
// The controls alone, for a banner of that height.
void refreshUIPos(float height);
void refreshLastUIPos();

// Of the browser's banner.
void ShowBannerAdH5(bool isSmall);
void ShowLastBannerAdH5();
void HideBannerAdH5();

}  // namespace BannerUtil

namespace GameUtil {
// The banner lies over the game and takes none of its room.
inline float GetBannerHeight() { return 0; }
}  // namespace GameUtil

}  // namespace lk
