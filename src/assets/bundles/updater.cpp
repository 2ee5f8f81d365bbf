/*
 * Restarts the frame's time budget before stepping the downloads, so that their work counts
 * against it.
 */
#include "assets/bundles/updater.h"

#include "assets/download/base_downloader.h"

namespace lk {

void Updater::Update() {
    mBudget.Restart();
    BaseDownloader::UpdateAll();
}

}  // namespace lk
