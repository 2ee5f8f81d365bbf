#include "assets/download/vessa_web_request_downloader.h"

#include "assets/bundles/asset_bundle_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/logger.h"
#include "foundation/files/file_helper.h"

namespace lk {

using namespace QVLibraryVessaAssetBundle;

void VessaWebRequestDownloader::Begin() {
    Abort();
    mFileBytes.reset();
    mHasWaitedAFrame = false;
    if (!FileHelper::IsLocal(info.url)) mRequest = WebRequest::Get(info.url);
}

void VessaWebRequestDownloader::Abort() {
    if (mRequest) mRequest->Abort();
}

void VessaWebRequestDownloader::UpdateProgress() {
    if (mRequest) {
        mDownloadedBytes = mRequest->DownloadedBytes();
        if (!mRequest->IsDone()) return;
        if (!mRequest->Succeeded())
            return mRequest->Status() == 404 ? FailNotFound() : Finish("Fail: " + mRequest->Error());
    } else if (!mFileBytes) {
        // A file is fetched in one go.
        mFileBytes = FileHelper::ReadBytes(FileHelper::LocalPath(info.url));
        if (!mFileBytes) return FailNotFound();
        mDownloadedBytes = std::ssize(*mFileBytes);
    }
    const std::string& bytes = mRequest ? mRequest->Body() : *mFileBytes;
    if (ResourcesManifest::Instance()->isUsingLRU) return Keep(bytes);
    if (AssetBundleHelper::GetCachedAssetBundle(*info.assetBundleInfo)) return Finish("");
    if (!std::exchange(mHasWaitedAFrame, true)) return;
    Take(bytes);
}

void VessaWebRequestDownloader::Keep(const std::string& bytes) {
    const AssetBundleInfo& bundle = *info.assetBundleInfo;
    const auto& keep = AssetBundleManager::AssetBundleDelegates::OnDownloadedAssetBundle;
    if (!keep) Logger::LogError("LRU Module [NOT] initialized, please check!", ErrorCode::NotInitialized);
    keep(bytes, info.url, bundle.fileName);
    AssetBundleHelper::CreateFromMemory(bundle, bytes);
    FinishWithBundle();
}

void VessaWebRequestDownloader::Take(const std::string& bytes) {
    AssetBundleHelper::CacheAssetBundle(Bundle::OpenMemory(bytes), info.assetBundleInfo->assetBundleName);
    FinishWithBundle();
}

void VessaWebRequestDownloader::FinishWithBundle() {
    // Bytes that open no bundle are a failure: told as a success, they would end the preload with no bundle and without
    // the retries that a failed fetch gets.
    const bool isOpen = AssetBundleHelper::GetCachedAssetBundle(*info.assetBundleInfo) != nullptr;
    Finish(isOpen ? "" : "Fail: not a whole bundle at " + info.url);
}

}  // namespace lk
