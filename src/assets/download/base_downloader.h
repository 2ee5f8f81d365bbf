// One download of a bundle, and the queue that runs them all: a few at a time, and one for each source.
#pragma once

#include "assets/manifest/asset_bundle_info.h"
#include "engine/core/event.h"

namespace lk {

struct RequestInfo {
    AssetBundleInfo* assetBundleInfo = nullptr;
    std::string savePath;
    std::string url;
};

enum class RequestStatus { Wait, Progressing, Success, Failed };

// Main thread only.
class BaseDownloader : public std::enable_shared_from_this<BaseDownloader> {
public:
    static constexpr size_t MaxDownloads = 4;

    // Until the queue has been idle for a frame, a source that it knows gets the same downloader, even a finished one.
    static std::shared_ptr<BaseDownloader> DownloadAsync(RequestInfo info, Callback<BaseDownloader&> completed = {});
    // `abi` is the manifest's entry.
    static std::shared_ptr<BaseDownloader> DownloadAsync(std::string url, std::string savePath,
                                                         Callback<BaseDownloader&> completed, AssetBundleInfo* abi) {
        return DownloadAsync({abi, std::move(savePath), std::move(url)}, completed);
    }
    // One step of the queue; the bundle manager takes one each frame.
    static void UpdateAll();
    // Cancels those in progress.
    static void ClearAllDownloads();

    static bool Working();
    // Of the downloads since the queue was last idle.
    static std::int64_t TotalSize();
    static std::int64_t TotalDownloadedBytes();
    // Bytes in the last second.
    static std::int64_t TotalBandwidth();

    explicit BaseDownloader(RequestInfo request) : info(std::move(request)) {}
    virtual ~BaseDownloader() = default;

    const RequestInfo info;
    // Each frame while it is in progress.
    Callback<BaseDownloader&> updated;

    RequestStatus Status() const { return mStatus; }
    bool IsDone() const { return mStatus == RequestStatus::Success || mStatus == RequestStatus::Failed; }
    bool keepWaiting() const { return !IsDone(); }
    const std::string& Error() const { return mError; }
    // 0 while the size is unknown.
    float Progress() const;

    void Cancel();
    virtual void Pause() { mStatus = RequestStatus::Wait; }
    void UnPause() { Retry(); }
    void Retry();

protected:
    // Begin replaces a transfer that is under way. UpdateProgress is called each frame until it has called Finish.
    virtual void Begin() = 0;
    virtual void UpdateProgress() = 0;
    virtual void Abort() = 0;
    // With an empty error it is a success.
    void Finish(std::string error = "");

    std::int64_t mDownloadedBytes = 0;

private:
    void Start();
    void Step();
    void Complete();

    RequestStatus mStatus = RequestStatus::Wait;
    std::string mError;
    Event<BaseDownloader&> mCompleted;
};

}  // namespace lk
