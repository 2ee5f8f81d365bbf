// The bridge as an interface: the three call forms and the replies on which it is built, and every service it offers.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace lk {

class Texture;

// Default comes first, so it has value 0 and is also what ShowInterstitial takes when the caller
// names no place.
enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };
// Consent has three states, and the undecided one has value 0. A caller that tests only for
// HAS_USER_CONSENT treats "not known yet" like a refusal.
enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

// (tag, value)
using NativeCallback = Callback<int, const std::string&>;

// Requests go down as an action code and one text through the CallAction forms. Answers that come
// later enter through Native_Callback, which in QVNative tries HandleActionCallback first and the
// pending callback second. Text parameters are views that live no longer than the caller's string,
// so an implementation that keeps one must copy it.
class INative {
public:
    using Text = std::string_view;

    // Virtual, so that deleting an implementation through an INative pointer also runs its own
    // destructor.
    virtual ~INative() = default;

    // Call it before the other services: in QVNative, ShowBanner and UpdateMoreGameData quit the
    // game without it.
    virtual void Start(std::string_view packageName) = 0;

    // For requests that need no answer. The text is a std::string, not a view, so QVNative's Send
    // copies its view before it calls this.
    virtual void CallAction_Void(int action, const std::string& param = "") = 0;
    // The answer is the return value, so no tag or callback takes part. An answer that has to wait
    // for the player needs the callback form instead.
    virtual std::string CallAction_Retstr(int action, const std::string& param = "") = 0;
    // `callback` replaces the one pending callback, which gets every reply that the bridge does not handle itself.
    virtual void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                          NativeCallback callback) = 0;

    // A reply is a tag, a value and an action code, joined by "#$#".
    virtual void Native_Callback(std::string_view reply) = 0;
    // False for a code that the bridge leaves to the pending callback.
    virtual bool HandleActionCallback(int tag, const std::string& value, int action) = 0;

    // The Android native version
    virtual void SetQorvelNativeAndroidVersion(int /*version*/) = 0;
    // QVNative answers false and ignores the version given above.
    virtual bool IsUseNewAndroidAdRule() = 0;
    // Sharing
    virtual void OpenURL(Text url, bool openInApp = false) = 0;
    virtual void SendEMail(Text toAddress, Text subject, Text content, Text attachment) = 0;
    virtual void SendEMail(Text allInOne) = 0;
    virtual void FacebookUploadPhoto(Text photoFileName, Text description, Text facebookId) = 0;
    virtual void SharePhoto(Text photoFileName, Text description, Text facebookId) = 0;
    virtual void RichSharePhoto(Text photoFileName, Text description, Text url, Text hashTag) = 0;
    // The receiver must cast `param` to the exact type stored. A literal such as "x" is stored as
    // const char*, which a cast to std::string, like the one in KDApplication::OnMessage, does not
    // match; pass a std::string.
    virtual void Broadcast(Text funcName, const std::any& param = {}) = 0;
    // Dialogs and the album
    virtual void ShowMessageBox(Text title, Text message) = 0;
    virtual void ShowMessageBox(Text titleAndMessage) = 0;
    // The tag of the reply is the first argument of the callback, so one handler can serve several
    // questions if each has its own tag.
    virtual void ShowMessageBoxYesNo(Text title, Text message, int callbackTag, NativeCallback callback) = 0;
    virtual void ShowMessageBoxYesNo(Text titleAndMessage, int callbackTag, NativeCallback callback) = 0;
    // QVNative leaves this and the next method pure, so each concrete platform class has to supply
    // them.
    virtual void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) = 0;
    virtual void SaveLastScreenshotToSystemAlbum(Text folderName) = 0;
    // Banners
    virtual void StartBanner() = 0;
    virtual void ShowBanner(Text adsId, char adSize, int x, int y) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual bool IsBannerVisible() = 0;
    virtual bool IsBannerReallyVisible() = 0;
    // Takes the same size code as ShowBanner.
    virtual Vec2 GetBannerRealSize(char adSize) = 0;
    // Interstitials
    virtual bool IsInterstitialReady() = 0;
    // A default argument is taken from the static type of the call, not from the override.
    // Overrides must repeat the same default, as QVNative does, or the call would differ between
    // an INative and a QVNative reference.
    virtual void ShowInterstitial(InterstitialLocation location = InterstitialLocation::Default) = 0;
    virtual void ShowInterstitialOnPlayButton() = 0;
    // Rewarded videos
    virtual bool IsRewardedVideoReady(Text rvLockKey = "") = 0;
    // The reward reply has no field for the lock key. QVNative unlocks the key it remembers as the
    // last video's, so that key must still be the right one when the reply arrives.
    virtual void ShowRewardedVideo(Text rvLockKey, bool resetItemLocked = true) = 0;
    virtual bool IsRewardItemUnlocked(Text rvLockKey) const = 0;
    // QVNative's reply handler calls this with true before it raises OnRewardedVideoReward, so a
    // listener already finds the item unlocked.
    virtual void SetRewardItemUnlocked(Text rvLockKey, bool value) = 0;
    // QVNative returns a reference to its own field, so copy the key if it has to outlast the next
    // video.
    virtual const std::string& GetLastRewardedVideoLockKey() const = 0;
    virtual void ClearAllRewardItemUnlocked() = 0;
    // Feed and floater ads
    virtual void StartFeedList() = 0;
    virtual void ShowFeedList(float x, float y, float width, float height) = 0;
    virtual void HideFeedList() = 0;
    virtual void ShowFloatAds(float x, float y) = 0;
    virtual void HideFloaterAds() = 0;
    // Ratings and the camera view
    virtual void CheckRatingOnStartup(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) = 0;
    virtual void PromptForRating(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) = 0;
    virtual void FirstTimeRating(Text title, Text msg, Text rateUrl) = 0;
    virtual void SetRateClickCallbackEnabled(bool enabled) = 0;
    virtual void RateDoRating(Text rateUrl) = 0;
    // The four flags in the middle go in pairs, first top and then bg, touch before fullscreen.
    // They are all bool, so the compiler does not notice a swap.
    virtual void ShowARCamera(int callbackTag, Text topFileName, bool topTouchAble, bool topFullscreen,
                              bool bgTouchAble, bool bgFullscreen, NativeCallback callback, bool cameraFrame,
                              Text otherParams) = 0;
    // Store, channel and app
    virtual std::string GetPlatformStoreName() = 0;
    virtual std::string GetChannelName() = 0;
    virtual std::string GetThisAppVerName() = 0;
    virtual std::string GetPackageName() = 0;
    // Device
    virtual std::string GetDeviceType() = 0;
    virtual bool IsIPhone() = 0;
    virtual bool IsIPad() = 0;
    virtual bool IsAndroidNotchSupport() = 0;
    virtual bool IsIphoneXSeries() = 0;
    // QVNative answers 1, which changes nothing when used as a factor.
    virtual float getIOSDisplayScaleTimes() = 0;
    virtual bool IsIosRetina() = 0;
    // QVNative answers 0, so a test such as "at least 13" fails there.
    virtual float GetDeviceOSVersion() = 0;
    virtual std::string GetGyrelBIStyleDeviceType() = 0;
    virtual std::string GetDeviceOSFullname() = 0;
    virtual std::string GetDeviceUID() = 0;
    virtual bool HasIDFA() = 0;
    virtual std::string GetLocaleCountryCode() = 0;
    // Notifications
    virtual void RegisterNotification() = 0;
    virtual void ClearAllLocalNotifications() = 0;
    virtual void AddCommonLocalNotifications(Text morrowMsg, Text day357Msg, Text day468Msg) = 0;
    // The game centre
    virtual void GameCenterLogin() = 0;
    virtual void GameCenterShowLeaderBoard() = 0;
    virtual void GameCenterShowAchievement() = 0;
    virtual void GameCenterSubmitScore(std::int64_t score, Text category) = 0;
    virtual void GameCenterSubmitAchievement(float percent, Text achievement) = 0;
    // The rest
    virtual void ShowAwardDialog(Text thisAppId, Text url) = 0;
    virtual void ShowForParentDialog(Text thisAppId, Text url) = 0;
    virtual void PlayUIImpactFeedback(int type) = 0;
    virtual bool IsNetworkAvailable() = 0;
    virtual bool IsWifiNetworkAvailable() = 0;
    virtual void UmengEvent(Text eventId, const std::vector<std::string>& values = {}) = 0;
    // Takes a plain yes or no, while the question below can also answer SDK_NOT_INITIALIZED.
    virtual void SetGDPRAdsConsent(bool consent) = 0;
    virtual GDPRConsentStatus GetGDPRAdsConsent() = 0;
    virtual void SetMaxUserID(Text userID) = 0;
    virtual void ShowHuaweiSignInButton() = 0;
    virtual void HideHuaweiSignInButton() = 0;
};

}  // namespace lk
