// The bridge: the game's one door to the device. Each service is an action code and a text sent to the native layer.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "platform/bridge/i_native.h"

namespace lk {

class Texture;

enum class InterstitialLocation { Default, Startup, HomeScreen, LevelComplete };
enum class GDPRConsentStatus { SDK_NOT_INITIALIZED, HAS_USER_CONSENT, NO_USER_CONSENT };

// (getFreeLockKey, rewarded)
using RewardedVideoCallbackDelegate = Callback<const std::string&, int>;
// (result, msg)
using ShareResultCallbackDelegate = Callback<bool, const std::string&>;
using MoreGameButtonClickedCallbackDelegate = Action;
using MoreGameDialogClickedCallbackDelegate = Action;

// An operation is virtual where the platforms differ. The sources are split by subject: replies, ads, device, sharing.
class QVNative : public INative {
public:
    using Text = std::string_view;
    enum class ReviewStatus { Uninitialized = -1, NotInReview, InReview };

    static constexpr Text ACTION_MESSAGE_SEPARATOR = "#$#";

    static QVNative& Instance();

    // True when more than `seconds` of real time have passed since it was last true for that key.
    static bool CanClick(Text key, float seconds);
    static bool CanClick(float seconds);

    // Replies

    Event<> OnInterstitialStart, OnInterstitialClose, OnInterstitialFail;
    Event<> OnBannerShow, OnBannerHide, OnFeedListShow, OnFeedListHide;
    Event<> OnShowGDPRDialog, OnRealNameAuthenticationSuceess, OnRealNameAuthenticationUIClose;
    Event<int> OnAdsClick;
    // Start, then Reward only if it was earned, then Close; each with the key of the last video.
    EventOf<RewardedVideoCallbackDelegate> OnRewardedVideoStart, OnRewardedVideoReward, OnRewardedVideoClose;
    Event<> OnMoreGameShow, OnMoreGameHide;
    Action OnUserConfirmQuit;
    // While it is set, ShowRewardedVideo checks first, and tells it 1 for no network or 2 for no video.
    Callback<int> OnRewardedVideoNotReady;

    // No reply raises these.
    Event<> OnChartboostParentControlCallback, OnRateClickedCallback;
    EventOf<MoreGameButtonClickedCallbackDelegate> OnMoreGameButtonClickedCallback;
    EventOf<MoreGameDialogClickedCallbackDelegate> OnMoreGameDialogClickedCallback;
    EventOf<ShareResultCallbackDelegate> OnShareResultCallback;

    static std::string MakeReply(int tag, Text value, int action);
    void Native_Callback(Text reply) override;
    bool HandleActionCallback(int tag, const std::string& value, int action) override;
    void InvokeMoreGameEvent(bool isShow);
    void Broadcast(Text funcName, const std::any& param = {});

    // Banners and interstitials

    virtual void StartBanner();
    // Quits the game when Start has not been called. Sizes and positions are those of QVNativeConstants.
    virtual void ShowBanner(Text adsId, char adSize, int x, int y);
    void HideBanner();
    void RemoveBanner();
    bool IsBannerVisible();
    bool IsBannerReallyVisible();
    virtual Vec2 GetBannerRealSize(char adSize);

    bool IsInterstitialReady();
    void ShowInterstitial(InterstitialLocation location = InterstitialLocation::Default);
    // At most once in a run, and never on the first press of all.
    virtual void ShowInterstitialOnPlayButton();
    void PrepareAdsFullScreen(Text interstitialId);
    void ShowAdsFullScreen();
    void ChartboostParentControlPass(bool didPass);
    void ShowQorvelCrossInterstitial();

    // Rewarded videos. Which keys were rewarded is kept for this run only.

    bool IsRewardedVideoReady(Text rvLockKey = "");
    // The game asks with the flag false, which leaves the question as above.
    bool IsRewardedVideoReady(bool /*removeRewardedVideoByAdsRemoved*/, Text rvLockKey) {
        return IsRewardedVideoReady(rvLockKey);
    }
    void ShowRewardedVideo(Text rvLockKey, bool resetItemLocked = true);
    bool IsRewardItemUnlocked(Text rvLockKey) const;
    void SetRewardItemUnlocked(Text rvLockKey, bool value);
    void ClearAllRewardItemUnlocked();
    const std::string& GetLastRewardedVideoLockKey() const { return mLastRewardedVideoKey; }

    // Other ads

    void StartFeedList();
    void ShowFeedList(float x, float y, float width, float height);
    void HideFeedList();
    void ShowFloatAds(float x, float y);
    void HideFloaterAds();
    std::string GetNativeAdInfo();
    void TryGetNativeAdInfo();
    void ReportNativeAdShow(Text nativeAdId);
    void ReportNativeAdClick(Text nativeAdId);
    void NavigateToMiniGame(Text packageId);
    void SetMaxUserID(Text userID);
    void SetGDPRAdsConsent(bool consent);
    GDPRConsentStatus GetGDPRAdsConsent();
    virtual void SetQorvelNativeAndroidVersion(int /*version*/) {}
    virtual bool IsUseNewAndroidAdRule() { return false; }

    // The application

    void Start(Text packageName) override;
    std::string GetThisAppVerName();
    std::string GetPackageName();
    std::string GetAppBundleID() { return GetPackageName(); }
    virtual std::string GetPlatformStoreName() = 0;
    virtual std::string GetChannelName() = 0;
    const std::string& CachedChannelName();
    virtual int GetUserLevel() { return 0; }
    ReviewStatus IsInReviewStatus() { return ReviewStatus::NotInReview; }
    void QuitApplication();
    void UmengEvent(Text eventId, const std::vector<std::string>& values = {});
    void PlayUIImpactFeedback(int type);
    virtual bool CheckPermission(Text /*permission*/) { return false; }
    virtual void RequestCameraPermission() {}
    void ShowHuaweiSignInButton();
    void HideHuaweiSignInButton();
    void Login() {}
    void InstallShortcut(Text /*msg*/) {}
    void CheckShortcutInstalled() {}

    // The device

    virtual std::string GetDeviceType();
    // "brand|model"
    std::string GetDeviceModel();
    virtual std::string GetGyrelBIStyleDeviceType();
    virtual std::string GetDeviceOSFullname();
    virtual std::string GetDeviceUID();
    std::string GetLocaleCountryCode();
    virtual bool HasIDFA() { return false; }
    bool IsAndroidNotchSupport();
    bool IsNetworkAvailable();
    bool IsWifiNetworkAvailable();
    bool IsIPhone() { return false; }
    bool IsIPad() { return false; }
    bool IsIphoneXSeries() { return false; }
    bool IsIPhone5() { return false; }
    bool IsIosLowPerformanceDevice() { return false; }
    bool IsIosLowPerformanceDeviceIPad2() { return false; }
    bool IsIosLowPerformanceDeviceIPad2Mini1() { return false; }
    bool IsIosRetina() { return false; }
    float getIOSDisplayScaleTimes() { return 1; }
    float GetDeviceOSVersion() { return 0; }

    // Files. A path that is not in the persistent data folder is taken from there. A write that fails throws.

    bool IsPathExist(Text path);
    bool CreatePath(Text path);
    // Made when missing; ends in "/".
    std::string GetWritableFolderPath(Text folder);
    std::string GetCachesFolderPath(Text folder) { return GetWritableFolderPath(folder); }
    bool WriteFile(Text path, Text bytes);
    bool WriteFileString(Text path, Text content) { return WriteFile(path, content); }
    std::optional<std::string> ReadFile(Text path);
    std::optional<std::string> ReadFileString(Text path);
    void DeleteFile(Text path);

    // Notifications

    void RegisterNotification();
    void ClearAllLocalNotifications();
    virtual void AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName);
    // Seven reminders over the next week. Each argument is a choice of texts joined by "|||".
    void AddCommonLocalNotifications(Text morrowMsg, Text day357Msg, Text day468Msg);
    std::string getRandomString(Text choices);

    // Sharing, links and dialogs

    virtual void OpenURL(Text url, bool openInApp = false);
    void SendEMail(Text toAddress, Text subject, Text content, Text attachment);
    void SendEMail(Text allInOne);
    void FacebookUploadPhoto(Text photoFileName, Text description, Text facebookId);
    void SharePhoto(Text photoFileName, Text description, Text facebookId);
    void RichSharePhoto(Text photoFileName, Text description, Text url, Text hashTag);
    void ShowMessageBox(Text title, Text message);
    void ShowMessageBox(Text titleAndMessage);
    void ShowMessageBoxYesNo(Text title, Text message, int callbackTag, NativeCallback callback);
    void ShowMessageBoxYesNo(Text titleAndMessage, int callbackTag, NativeCallback callback);
    virtual void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) = 0;
    virtual void SaveLastScreenshotToSystemAlbum(Text folderName) = 0;

    // Ratings, the camera view and the game centre

    void CallRating(bool prompt, Text title, Text msg, Text rateUrl, bool newVersionRateAgain);
    void CheckRatingOnStartup(Text title, Text msg, Text rateUrl, bool newVersionRateAgain);
    void PromptForRating(Text title, Text msg, Text rateUrl, bool newVersionRateAgain);
    virtual void FirstTimeRating(Text title, Text msg, Text rateUrl);
    void SetRateClickCallbackEnabled(bool enabled);
    void RateDoRating(Text rateUrl);
    void ShowARCamera(int callbackTag, Text topFileName, bool topTouchAble, bool topFullscreen, bool bgTouchAble,
                      bool bgFullscreen, NativeCallback callback, bool cameraFrame, Text otherParams);
    void GameCenterLogin();
    void GameCenterShowLeaderBoard();
    void GameCenterShowAchievement();
    void GameCenterSubmitScore(std::int64_t score, Text category);
    void GameCenterSubmitAchievement(float percent, Text achievement);

    // More games and parent pages

    // Quits the game when Start has not been called.
    void UpdateMoreGameData(Text thisAppId);
    void ShowMoreGameButton(int x, int y, int w, int h, Text thisAppId, Text defUrl, char textColor,
                            bool clickCallback);
    void HideMoreGameButton();
    void ShowMoreGameDialog(Text thisAppId, Text defUrl);
    bool IsMoreGameEnabled();
    void RequestMoreGameData();
    void ReportMoreGameShow(Text param);
    void ReportMoreGameClick(Text param);
    void ShowAwardDialog(Text thisAppId, Text url);
    void ShowForParentDialog(Text thisAppId, Text url);
    void ShowMoreGame() {}
    void HideMoreGame() {}
    void InitPromote() {}
    // Only one store needs it, on one platform, and no platform of this build.
    void SyncHuaWeiStorePlist() {}
    void ShowPromoteInter() {}

protected:
    static constexpr const char* kAnswerWithoutHost = "unknown";
    static constexpr Text kPlayClickKey = "playClick";
    static constexpr float kPlayClickSeconds = 3;

    void Send(int action, Text text = "") { CallAction_Void(action, std::string(text)); }
    std::string Ask(int action, Text text = "") { return CallAction_Retstr(action, std::string(text)); }
    bool IsStarted() const { return mStarted; }
    // Counts a press of the play button, and answers whether this is the one that earns an interstitial.
    bool CountPlayButtonPress();
    virtual void OpenDialog(int action, int callbackTag, Text titleAndMessage, NativeCallback callback);

    NativeCallback mPendingCallback;

private:
    // Logs `complaint` and quits when Start has not been called.
    bool RequireStarted(Text complaint);

    bool mStarted = false;
    bool mPlayButtonInterstitialShown = false;
    std::string mCachedChannelName;
    std::string mLastRewardedVideoKey;
    OrderedMap<std::string, bool> mRewardItemUnlocked;
};

}  // namespace lk
