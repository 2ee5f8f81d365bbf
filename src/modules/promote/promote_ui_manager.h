// Opens in-house interstitials, and keeps the big more-games buttons away while other ads are on the screen.
#pragma once

#include "platform/bridge/kd_ad_utils.h"

namespace lk::QVPromote::PromoteUIManager {

// False while one is open, and when none is ready.
bool ShowInterstitial();
// One time in four an in-house interstitial if there is one, and otherwise the ad network's.
void ShowAds(KDAdUtils::ChartboostLevel location);

// Starts watching the bridge's ad events, on the one channel that allows a single ad at a time.
void InitCallback();
void CheckAdStatus();
void CheckMoreGameStatus();
bool isMoreGameCanShow();

}  // namespace lk::QVPromote::PromoteUIManager
