// The cross-promotion client. Every ten seconds it asks the service for what it lacks (the list of our other games, and
// interstitials for them) and sends a few ad reports. Without a service's address it sends nothing.
#pragma once

#include "engine/net/web_request.h"
#include "foundation/sceno_singleton.h"
#include "modules/promote/client/image_cache.h"
#include "modules/promote/client/interstitial_queue.h"
#include "modules/promote/client/promote_log.h"
#include "modules/promote/client/report_queue.h"

namespace lk::QVPromote {

class PromoteManager : public ScenoSingleton<PromoteManager>, public PromoteLog {
public:
    ImageCache images;
    InterstitialQueue interstitials;
    ReportQueue reports;
    // With whether the service has sent a list, or switched the promotion off.
    Callback<bool> OnMoreGameEntryDataFinished;

    bool IsEntryDataReady() const { return !mMoreGameEntryDataList.empty(); }
    bool isMoreGameEnabled() const { return IsEntryDataReady(); }

    // For a more-games button: one of the list, else a packaged one. With `isSelfFetchEnable` its picture may still be
    // missing, and is the caller's to download.
    DisplayModel GetRandomIcon(bool isSelfFetchEnable);
    std::optional<DisplayModel> GetEntryTexAction();
    std::optional<DisplayModel> GetRandomDefault() const;
    Asset<Texture> defaultIcon();

    // For the more-games page, whose rows are made from the list.
    std::vector<DisplayModel> GetBanners();
    std::vector<DisplayModel> GetTables();
    std::optional<DisplayModel> GetTexAction();

    // Puts the current interstitial, a video that is not cached, back at the queue's tail with one more attempt.
    void Recycle() { interstitials.Recycle(); }
    // Counts an attempt at a video's download, and starts one when its file is missing.
    void CacheVideo(InterstitialDataModel& model) { interstitials.CacheVideo(model); }
    // Writes a picture as "more_game/<name>"; the path is given at once, and the file is there once written.
    std::string SaveImage(Asset<Texture> texture, const std::string& name, bool disposeTex) {
        return images.SaveImage(std::move(texture), name, disposeTex);
    }
    // Downloads the icons of the list, one entry every five seconds.
    Routine PreloadImages();
    // Queues one report of a show or a click.
    void ReportAd(std::string promoteAppId, std::string actionType, std::string pictureId, std::string adSource,
                  std::string adShowType, std::string adLocation, std::string entranceSource, std::string videoName,
                  std::string videoId, std::string pictureName);

    // The current interstitial plays a video. Asked only when there is one.
    bool isIntertitialVideo() { return interstitials.currentInterstitial()->IsVideo(); }
    // Empty.
    DisplayModel GetInterstitialInfo() const { return {}; }
    static void PlayClickSound() {}

    // Asked of the device at each use.
    static std::string channel();
    static std::string appId();
    static std::string appKey() { return appId(); }
    static std::string udid();
    static std::string version();
    static bool isChinese();
    // The requests give their own.
    static std::string language() { return isChinese() ? "cn" : "en"; }
    static std::string deviceModel() { return "IOS"; }

    // Counts the runs in which it is asked for.
    int sessionId();
    std::string sessionFlag() { return std::to_string(sessionId()); }
    // When the run began, in milliseconds since 1970 by the local clock.
    static std::string launchTime();

    void Init() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    Routine DoWork();
    Routine RequestEntries();
    Routine RequestInterstitial();
    void AcceptEntries(const WebRequest& request, const MoreGameEntryDataResponseModel& answer);
    void FillPageData();
    DisplayModel RowOf(const MoreGameBaseItem& item);

    std::vector<MoreGameEntryData> mMoreGameEntryDataList;
    MoreGameDataModel mMoreGameData;
    bool isMoreGameEntryDataFetchFinished = false;
    Asset<Texture> mDefaultIcon;
    int _sessionId = -1;
};

namespace Initializer {

// Lets the channel's switch ask the client whether there is anything to show.
void InitLoader();

}  // namespace Initializer
}  // namespace lk::QVPromote
