// The road that every rewarded video takes:
//
//     GameUtil::OnVideoRewarded(kKey, {this, &Bill::DoubleCoins});     // Once, on creation.
//     if (GameUtil::NetworkAdsCheck()) GameUtil::ShowRewardedVideo(kKey, FKGetFreeAdsSource::GetCoinFromP001);
#pragma once

#include "engine/core/callback.h"
#include "game/frame/analytics/fk_sources.h"

namespace lk {

class QVNative;

namespace GameUtil {

QVNative& GetQVNative();

// Whether a video can be shown now. When not, it opens the tip that says why.
// The key names the feature that asks; it changes nothing of the check.
bool NetworkAdsCheck(std::string_view getFreeKey = "");
void ShowRewardedVideo(std::string_view key, FKGetFreeAdsSource source);
// For as long as its owner lives, `grant` runs whenever a video of that key closes after it was watched to the end.
void OnVideoRewarded(std::string key, Action grant);

}  // namespace GameUtil
}  // namespace lk
