#include "modules/promote/client/interstitial_queue.h"

#include "modules/promote/client/promote_constants.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/client/video_cache.h"

namespace lk::QVPromote {

namespace {

constexpr int kMostAttempts = 5;

}  // namespace

void InterstitialQueue::Add(InterstitialDataModel model) {
    CacheVideo(model);
    mInterstitialData.push_back(std::move(model));
}

void InterstitialQueue::CacheVideo(InterstitialDataModel& model) {
    if (!model.IsVideo()) return;
    model.willDrop = ++model.triedCount >= kMostAttempts;
    if (!VideoCache::IsCached(model.materialsVid.vid))
        Routines::Start(this, VideoCache::CacheVideo(model.materialsVid.vid));
}

const InterstitialDataModel* InterstitialQueue::currentInterstitial() {
    if (_currentInterstitial) return &*_currentInterstitial;
    TakeNext();
    if (_currentInterstitial && _currentInterstitial->willDrop) {
        PromoteLog::Log("INTERSTITIAL: video cache failed, tried 3 times");
        TakeNext();
    }
    return _currentInterstitial ? &*_currentInterstitial : nullptr;
}

void InterstitialQueue::TakeNext() {
    ClearCurrent();
    if (mInterstitialData.empty()) return;
    _currentInterstitial = std::move(mInterstitialData.front());
    mInterstitialData.pop_front();
}

bool InterstitialQueue::isInterstitialReady() {
    if (mInterstitialData.empty() && !_currentInterstitial)
        PromoteLog::Log("INTERSTITIAL: count==0  <----" + C::InterstitialUrl());
    while (const InterstitialDataModel* current = currentInterstitial()) {
        if (!current->IsVideo() || VideoCache::IsCached(current->materialsVid.vid)) return true;
        Recycle();
        if (!currentInterstitial() || !_currentInterstitial->isRecycled) continue;

        // The whole queue has been tried.
        for (InterstitialDataModel& waiting : mInterstitialData) waiting.isRecycled = false;
        PromoteLog::Log("INTERSTITIAL: video not cached");
        break;
    }
    return false;
}

void InterstitialQueue::Recycle() {
    if (!_currentInterstitial) return;
    PromoteLog::Log("INTERSTITIAL: recycle not cached data");
    _currentInterstitial->isRecycled = true;
    Add(*std::exchange(_currentInterstitial, std::nullopt));
}

std::optional<DisplayInterstitialModel> InterstitialQueue::GetInterstitialDisplayModel() {
    if (!isInterstitialReady()) return std::nullopt;
    const InterstitialDataModel& data = *_currentInterstitial;
    return DisplayInterstitialModel{
        .videoUrl = data.materialsVid.vid,
        .videoSkipDelay = data.videoJumpDelay,
        .gameIconUrl = data.icon,
        .gameName = data.appName,
        .gameDesc = data.materialsVid.desc,
        .isShowSkip = data.isVideoSkip,
        .bgUrl = data.materialsVid.pic,
        .appLink = data.appLink,
        .packageName = data.appId,
        .pictureId = data.materialsPic.pic,
        .pictureName = data.materialsPic.pic,
        .videoName = data.materialsVid.name,
        .videoId = data.materialsVid.vid,
    };
}

}  // namespace lk::QVPromote
