/*
 * Queues downloads and runs a limited number at a time. DownloadAsync files a request under its
 * URL and puts it in line; UpdateAll, called once a frame, starts what fits, steps what runs, and
 * completes what has ended. The totals are summed over the URL map, which is emptied when nothing
 * is left to run.
 */
#include "assets/download/base_downloader.h"

#include <deque>
#include <map>

#include "assets/bundles/logger.h"
#include "assets/download/raw_http_request_downloader.h"
#include "assets/download/vessa_web_request_downloader.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

namespace {

using Download = std::shared_ptr<BaseDownloader>;

std::deque<Download> sPrepared;
std::vector<Download> sProgressing;
// By source.
std::map<std::string, Download> sCache;

struct Sample {
    double time = 0;
    std::int64_t totalBytes = 0;
} sLastSample;
std::int64_t sBandwidth = 0;

Download Create(RequestInfo info) {
    if (Settings().ResLoadFrom == SettingAsset::WebResLoadFrom::LocalAppAssets)
        return std::make_shared<VessaWebRequestDownloader>(std::move(info));
    return std::make_shared<RawHttpRequestDownloader>(std::move(info));
}

void SampleBandwidth() {
    // Sampled at most once a second, as the bytes gained since the last sample: 300 then and 800
    // now give 500.
    if (Time::Real() - sLastSample.time < 1) return;
    const Sample now{Time::Real(), BaseDownloader::TotalDownloadedBytes()};
    sBandwidth = now.totalBytes - std::exchange(sLastSample, now).totalBytes;
}

}  // namespace

Download BaseDownloader::DownloadAsync(RequestInfo info, Callback<BaseDownloader&> completed) {
    // The URL is read before the request is moved from. A second request for a URL only adds its
    // callback to the download already there.
    Download& download = sCache[info.url];
    if (download) {
        Log::Warning("RawHttpRequestDownloader url {} already exist.", info.url);
    } else {
        download = sPrepared.emplace_back(Create(std::move(info)));
    }
    download->mCompleted.Add(completed);
    return download;
}

void BaseDownloader::UpdateAll() {
    // A start that throws marks its download as failed, and the loop below completes it in this
    // same call.
    for (; !sPrepared.empty() && sProgressing.size() < MaxDownloads; sPrepared.pop_front())
        sProgressing.emplace_back(sPrepared.front())->Start();

    if (sProgressing.empty()) {
        // Forgetting the finished downloads lets their URLs be fetched anew. The totals fall to 0
        // with them, so the sample must too, or the next difference would be negative.
        sCache.clear();
        sLastSample = {Time::Real()};
        return;
    }
    // A copy is walked, because the erase below and the callbacks may change the list; it also
    // keeps each download alive until its turn is over.
    for (const Download& download : std::vector(sProgressing)) {
        download->Step();
        if (!download->IsDone()) continue;
        // Out of the list before its callbacks run, so that a Retry from one of them lines up
        // again instead of starting in place.
        std::erase(sProgressing, download);
        download->Complete();
    }
    SampleBandwidth();
}

void BaseDownloader::ClearAllDownloads() {
    // They stay in the list, and the next UpdateAll removes them and raises their callbacks.
    for (const Download& download : sProgressing) download->Cancel();
}

bool BaseDownloader::Working() { return !sProgressing.empty(); }

std::int64_t BaseDownloader::TotalSize() {
    std::int64_t total = 0;
    for (const auto& [url, download] : sCache) total += download->info.assetBundleInfo->size;
    return total;
}

std::int64_t BaseDownloader::TotalDownloadedBytes() {
    std::int64_t total = 0;
    for (const auto& [url, download] : sCache) total += download->mDownloadedBytes;
    return total;
}

std::int64_t BaseDownloader::TotalBandwidth() { return sBandwidth; }

float BaseDownloader::Progress() const {
    const std::int64_t size = info.assetBundleInfo->size;
    // 50 bytes of 200 give 0.25; a size of 0 gives 0 and avoids the division.
    return size > 0 ? static_cast<float>(mDownloadedBytes) / static_cast<float>(size) : 0;
}

void BaseDownloader::Cancel() {
    Abort();
    Finish("User Cancel.");
}

void BaseDownloader::Retry() {
    // Start ignores any status but Wait, so this must come first.
    mStatus = RequestStatus::Wait;
    // Only the queue notices the end of a transfer, so one that has left it lines up again.
    const auto isThis = [this](const Download& download) { return download.get() == this; };
    if (std::ranges::any_of(sProgressing, isThis)) return Start();
    // One that is already waiting is left as it is. The map entry is written again, since the map
    // may have been emptied meanwhile.
    if (std::ranges::none_of(sPrepared, isThis)) sCache[info.url] = sPrepared.emplace_back(shared_from_this());
}

void BaseDownloader::Finish(std::string error) {
    mError = std::move(error);
    // The text alone decides: an empty error means success.
    mStatus = mError.empty() ? RequestStatus::Success : RequestStatus::Failed;
}

void BaseDownloader::Start() try {
    if (mStatus != RequestStatus::Wait) return;
    Log::Info("Start download {}", info.url);
    // Set before Begin, so that a Begin that finishes at once keeps its result.
    mStatus = RequestStatus::Progressing;
    Begin();
} catch (const std::exception& error) {
    Finish(error.what());
}

void BaseDownloader::Step() {
    try {
        if (!IsDone()) UpdateProgress();
    } catch (const std::exception& error) {
        Finish(error.what());
    }
    // Also raised for a download that has just ended, so listeners see its last state before the
    // completion callbacks.
    Faults::Guard([this] { updated(*this); });
}

void BaseDownloader::Complete() {
    if (mStatus == RequestStatus::Success) {
        Log::Info("Success to download {}", info.url);
    } else {
        QVLibraryVessaAssetBundle::Logger::LogError(
            fmt::format("Unable to download {} with error {}", info.url, mError));
    }
    // The callbacks are taken out before they are raised, so each runs once, and any added
    // meanwhile go to a fresh list.
    std::exchange(mCompleted, {}).Raise(*this);
}

}  // namespace lk
