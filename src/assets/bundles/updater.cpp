#include "assets/bundles/updater.h"

#include "assets/download/base_downloader.h"
#include "engine/time/time.h"

namespace lk {

void Updater::Update() {
    mRealTimeAtFrameStart = Time::Real();
    BaseDownloader::UpdateAll();
}

bool Updater::Busy() const {
    constexpr double kFrameBudget = 0.016;
    return Time::Real() - mRealTimeAtFrameStart > kFrameBudget;
}

}  // namespace lk
