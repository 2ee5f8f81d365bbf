// The bridge's banners, interstitials, rewarded videos and other ads.
#include <utility>

#include "engine/storage/prefs.h"
#include "platform/bridge/native_text.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/bridge/qv_native_constants.h"

namespace lk {

using namespace QVNativeAction;
using NativeText::TwoDecimals;

namespace {

// The readiness queries answer with this text and not with ACTION_RESULT_YES.
constexpr std::string_view kReady = "1";
constexpr std::string_view kStoreReviewChannel = "AUDIT";
// A missing entry is read as 1, so a new installation counts as the first play until
// CountPlayButtonPress stores 0.
constexpr std::string_view kIsFirstPlayKey = "isFirstPlay";
// These reach the listeners of OnRewardedVideoNotReady as plain numbers, so a changed value must
// be changed there too.
constexpr int kRefusedNoNetwork = 1, kRefusedNoVideo = 2;

}  // namespace

void QVNative::StartBanner() { Send(_ACTION_VOID_START_BANNER); }

void QVNative::ShowBanner(Text adsId, char adSize, int x, int y) {
    if (!RequireStarted("KDUtils not started, quiting!")) return;
    // The fields are told apart by position alone, so the zeros must stay to keep adsId in the
    // sixth place.
    Send(_ACTION_VOID_SHOW_BANNER, NativeText::Join(",", adSize, x, y, 0, 0, adsId, 0, 0));
}

void QVNative::HideBanner() { Send(_ACTION_VOID_HIDE_BANNER); }
void QVNative::RemoveBanner() { Send(_ACTION_VOID_REMOVE_BANNER); }
bool QVNative::IsBannerVisible() { return Ask(_ACTION_RETSTR_BANNER_VISIBLE) == ACTION_RESULT_YES; }
bool QVNative::IsBannerReallyVisible() { return Ask(_ACTION_RETSTR_BANNER_REALLY_VISIBLE) == ACTION_RESULT_YES; }

// Sizes that need no native call; QVNative_Android replaces them with the real ones.
// ADSIZE_BANNER_AUTO has no entry here and gives {0, 0}, as an unknown size does.
Vec2 QVNative::GetBannerRealSize(char adSize) {
    switch (adSize) {
        case QVNativeConstants::ADSIZE_BANNER: return {320, 50};
        case QVNativeConstants::ADSIZE_IAB_MRECT: return {300, 250};
        case QVNativeConstants::ADSIZE_IAB_BANNER: return {468, 60};
        case QVNativeConstants::ADSIZE_IAB_LEADERBOARD: return {728, 90};
        default: return {0, 0};
    }
}

bool QVNative::IsInterstitialReady() { return Ask(ACTION_RETSTR_INTERSTITIAL_READY) == kReady; }

void QVNative::ShowInterstitial(InterstitialLocation location) {
    Send(ACTION_VOID_INTERSTITIAL, NativeText::Of(static_cast<int>(location)));
}

void QVNative::ShowInterstitialOnPlayButton() {
    // CanClick must come first: a press that it refuses is then not counted, and neither ends the
    // first play nor uses up the interstitial.
    if (CanClick(kPlayClickKey, kPlayClickSeconds) && CountPlayButtonPress()) {
        ShowInterstitial(InterstitialLocation::Startup);
    }
}

// Tells whether this press may bring the interstitial. On the first play the flag is 1, so it is
// set to 0 and the answer is false. The next press finds 0 and, while mPlayButtonInterstitialShown
// is still false, answers true and sets it, so later presses get false. With 0 already stored from
// an earlier run, the first press can answer true.
bool QVNative::CountPlayButtonPress() {
    if (Prefs::GetInt(kIsFirstPlayKey, 1) != 1) return !std::exchange(mPlayButtonInterstitialShown, true);
    Prefs::SetInt(kIsFirstPlayKey, 0);
    Prefs::Save();
    return false;
}

void QVNative::PrepareAdsFullScreen(Text interstitialId) { Send(_ACTION_VOID_PREPARE_ADS_FULLSCREEN, interstitialId); }
void QVNative::ShowAdsFullScreen() { Send(_ACTION_VOID_SHOW_ADS_FULLSCREEN); }
void QVNative::ShowQorvelCrossInterstitial() { Send(_ACTION_VOID_QORVEL_CROSS_INTERSTITIAL); }

void QVNative::ChartboostParentControlPass(bool didPass) {
    Send(_ACTION_VOID_CB_PARENTCONTROL_RESULT, NativeText::Of(didPass));
}

bool QVNative::IsRewardedVideoReady(Text rvLockKey) {
    return Ask(ACTION_RETSTR_REWARDEDVIDEO_IS_READY, rvLockKey) == kReady;
}

void QVNative::ShowRewardedVideo(Text rvLockKey, bool resetItemLocked) {
    // The checks run only if somebody listens for a refusal. The network comes first, so without a
    // connection the reason is 1, even if no video is ready either.
    if (CachedChannelName() != kStoreReviewChannel && OnRewardedVideoNotReady) {
        if (!IsNetworkAvailable()) return OnRewardedVideoNotReady(kRefusedNoNetwork);
        if (!IsRewardedVideoReady()) return OnRewardedVideoNotReady(kRefusedNoVideo);
    }
    // The key and the lock are set before the request goes out, so a reply that arrives during
    // Send does not meet the previous key or an item that is still unlocked.
    mLastRewardedVideoKey = rvLockKey;
    if (resetItemLocked) SetRewardItemUnlocked(mLastRewardedVideoKey, false);
    Send(ACTION_VOID_REWARDEDVIDEO_PLAY, mLastRewardedVideoKey);
}

bool QVNative::IsRewardItemUnlocked(Text rvLockKey) const { return mRewardItemUnlocked.ValueOr(rvLockKey); }
void QVNative::SetRewardItemUnlocked(Text rvLockKey, bool value) {
    mRewardItemUnlocked[std::string(rvLockKey)] = value;
}
void QVNative::ClearAllRewardItemUnlocked() { mRewardItemUnlocked.clear(); }

void QVNative::StartFeedList() { Send(_ACTION_VOID_START_FEEDLIST); }

void QVNative::ShowFeedList(float x, float y, float width, float height) {
    Send(_ACTION_VOID_SHOW_FEEDLIST,
         NativeText::Join("|||", TwoDecimals(x), TwoDecimals(y), TwoDecimals(width), TwoDecimals(height)));
}

void QVNative::HideFeedList() { Send(_ACTION_VOID_HIDE_FEEDLIST); }

void QVNative::ShowFloatAds(float x, float y) {
    Send(_ACTION_VOID_SHOW_FLOATER_ADS, NativeText::Join(",", TwoDecimals(x), TwoDecimals(y)));
}

void QVNative::HideFloaterAds() { Send(_ACTION_VOID_HIDE_FLOATER_ADS); }
std::string QVNative::GetNativeAdInfo() { return Ask(ACTION_RETSTR_GET_NATIVE_AD_INFO); }
void QVNative::TryGetNativeAdInfo() { Send(ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO); }
void QVNative::ReportNativeAdShow(Text nativeAdId) { Send(ACTION_VOID_REPORT_NATIVE_AD_SHOW, nativeAdId); }
void QVNative::ReportNativeAdClick(Text nativeAdId) { Send(ACTION_VOID_REPORT_NATIVE_AD_CLICK, nativeAdId); }
void QVNative::NavigateToMiniGame(Text packageId) { Send(ACTION_VOID_TO_MINIGAME, packageId); }
void QVNative::SetMaxUserID(Text userID) { Send(_ACTION_VOID_SET_MAX_USERID, userID); }
void QVNative::SetGDPRAdsConsent(bool consent) { Send(_ACTION_VOID_SET_GDPR_CONSENT, NativeText::Of(consent)); }

// Reads a two-character answer. "00" and "01" both mean that the SDK is not initialized, so the
// second character counts only after a leading "1": "10" is no consent, and the remaining answers
// give HAS_USER_CONSENT.
GDPRConsentStatus QVNative::GetGDPRAdsConsent() {
    const std::string answer = Ask(_ACTION_RETSTR_GDPR_CONSENT);
    if (answer == "00" || answer == "01") return GDPRConsentStatus::SDK_NOT_INITIALIZED;
    return answer == "10" ? GDPRConsentStatus::NO_USER_CONSENT : GDPRConsentStatus::HAS_USER_CONSENT;
}

}  // namespace lk
