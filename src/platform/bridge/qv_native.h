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

// (getFreeLockKey, rewarded)
using RewardedVideoCallbackDelegate = Callback<const std::string&, int>;
// (result, msg)
using ShareResultCallbackDelegate = Callback<bool, const std::string&>;
using MoreGameButtonClickedCallbackDelegate = Action;
using MoreGameDialogClickedCallbackDelegate = Action;

// The interface's operations are virtual, and of its own those where the platforms differ. The sources are split by
// subject: replies, ads, device, sharing.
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
    void Broadcast(Text funcName, const std::any& param = {}) override;

    // Banners and interstitials

    void StartBanner() override;
    // Quits the game when Start has not been called. Sizes and positions are those of QVNativeConstants.
    void ShowBanner(Text adsId, char adSize, int x, int y) override;
    void HideBanner() override;
    void RemoveBanner() override;
    bool IsBannerVisible() override;
    bool IsBannerReallyVisible() override;
    Vec2 GetBannerRealSize(char adSize) override;

    bool IsInterstitialReady() override;
    void ShowInterstitial(InterstitialLocation location = InterstitialLocation::Default) override;
    // At most once in a run, and never on the first press of all.
    void ShowInterstitialOnPlayButton() override;
    void PrepareAdsFullScreen(Text interstitialId);
    void ShowAdsFullScreen();
    void ChartboostParentControlPass(bool didPass);
    void ShowQorvelCrossInterstitial();

    // Rewarded videos. Which keys were rewarded is kept for this run only.

    bool IsRewardedVideoReady(Text rvLockKey = "") override;
    // The game asks with the flag false, which leaves the question as above.
    bool IsRewardedVideoReady(bool /*removeRewardedVideoByAdsRemoved*/, Text rvLockKey) {
        return IsRewardedVideoReady(rvLockKey);
    }
    void ShowRewardedVideo(Text rvLockKey, bool resetItemLocked = true) override;
    bool IsRewardItemUnlocked(Text rvLockKey) const override;
    void SetRewardItemUnlocked(Text rvLockKey, bool value) override;
    void ClearAllRewardItemUnlocked() override;
    const std::string& GetLastRewardedVideoLockKey() const override { return mLastRewardedVideoKey; }

    // Other ads

    void StartFeedList() override;
    void ShowFeedList(float x, float y, float width, float height) override;
    void HideFeedList() override;
    void ShowFloatAds(float x, float y) override;
    void HideFloaterAds() override;
    std::string GetNativeAdInfo();
    void TryGetNativeAdInfo();
    void ReportNativeAdShow(Text nativeAdId);
    void ReportNativeAdClick(Text nativeAdId);
    void NavigateToMiniGame(Text packageId);
    void SetMaxUserID(Text userID) override;
    void SetGDPRAdsConsent(bool consent) override;
    GDPRConsentStatus GetGDPRAdsConsent() override;
    void SetQorvelNativeAndroidVersion(int /*version*/) override {}
    bool IsUseNewAndroidAdRule() override { return false; }

    // The application

    void Start(Text packageName) override;
    std::string GetThisAppVerName() override;
    std::string GetPackageName() override;
    std::string GetAppBundleID() { return GetPackageName(); }
    std::string GetPlatformStoreName() override = 0;
    std::string GetChannelName() override = 0;
    const std::string& CachedChannelName();
    virtual int GetUserLevel() { return 0; }
    ReviewStatus IsInReviewStatus() { return ReviewStatus::NotInReview; }
    void QuitApplication();
    void UmengEvent(Text eventId, const std::vector<std::string>& values = {}) override;
    void PlayUIImpactFeedback(int type) override;
    virtual bool CheckPermission(Text /*permission*/) { return false; }
    virtual void RequestCameraPermission() {}
    void ShowHuaweiSignInButton() override;
    void HideHuaweiSignInButton() override;
    void Login() {}
    void InstallShortcut(Text /*msg*/) {}
    void CheckShortcutInstalled() {}

    // The device

    std::string GetDeviceType() override;
    // "brand|model"
    std::string GetDeviceModel();
    std::string GetGyrelBIStyleDeviceType() override;
    std::string GetDeviceOSFullname() override;
    std::string GetDeviceUID() override;
    std::string GetLocaleCountryCode() override;
    bool HasIDFA() override { return false; }
    bool IsAndroidNotchSupport() override;
    bool IsNetworkAvailable() override;
    bool IsWifiNetworkAvailable() override;
    bool IsIPhone() override { return false; }
    bool IsIPad() override { return false; }
    bool IsIphoneXSeries() override { return false; }
    bool IsIPhone5() { return false; }
    bool IsIosLowPerformanceDevice() { return false; }
    bool IsIosLowPerformanceDeviceIPad2() { return false; }
    bool IsIosLowPerformanceDeviceIPad2Mini1() { return false; }
    bool IsIosRetina() override { return false; }
    float getIOSDisplayScaleTimes() override { return 1; }
    float GetDeviceOSVersion() override { return 0; }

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

    void RegisterNotification() override;
    void ClearAllLocalNotifications() override;
    virtual void AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName);
    // Seven reminders over the next week. Each argument is a choice of texts joined by "|||".
    void AddCommonLocalNotifications(Text morrowMsg, Text day357Msg, Text day468Msg) override;
    std::string getRandomString(Text choices);

    // Sharing, links and dialogs

    void OpenURL(Text url, bool openInApp = false) override;
    void SendEMail(Text toAddress, Text subject, Text content, Text attachment) override;
    void SendEMail(Text allInOne) override;
    void FacebookUploadPhoto(Text photoFileName, Text description, Text facebookId) override;
    void SharePhoto(Text photoFileName, Text description, Text facebookId) override;
    void RichSharePhoto(Text photoFileName, Text description, Text url, Text hashTag) override;
    void ShowMessageBox(Text title, Text message) override;
    void ShowMessageBox(Text titleAndMessage) override;
    void ShowMessageBoxYesNo(Text title, Text message, int callbackTag, NativeCallback callback) override;
    void ShowMessageBoxYesNo(Text titleAndMessage, int callbackTag, NativeCallback callback) override;
    void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) override = 0;
    void SaveLastScreenshotToSystemAlbum(Text folderName) override = 0;

    // Ratings, the camera view and the game centre

    void CallRating(bool prompt, Text title, Text msg, Text rateUrl, bool newVersionRateAgain);
    void CheckRatingOnStartup(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) override;
    void PromptForRating(Text title, Text msg, Text rateUrl, bool newVersionRateAgain) override;
    void FirstTimeRating(Text title, Text msg, Text rateUrl) override;
    void SetRateClickCallbackEnabled(bool enabled) override;
    void RateDoRating(Text rateUrl) override;
    void ShowARCamera(int callbackTag, Text topFileName, bool topTouchAble, bool topFullscreen, bool bgTouchAble,
                      bool bgFullscreen, NativeCallback callback, bool cameraFrame, Text otherParams) override;
    void GameCenterLogin() override;
    void GameCenterShowLeaderBoard() override;
    void GameCenterShowAchievement() override;
    void GameCenterSubmitScore(std::int64_t score, Text category) override;
    void GameCenterSubmitAchievement(float percent, Text achievement) override;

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
    void ShowAwardDialog(Text thisAppId, Text url) override;
    void ShowForParentDialog(Text thisAppId, Text url) override;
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
