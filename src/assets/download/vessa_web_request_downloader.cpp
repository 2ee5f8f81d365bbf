#include "assets/download/vessa_web_request_downloader.h"

#include "assets/bundles/asset_bundle_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/logger.h"
#include "foundation/files/file_helper.h"

namespace lk {

using namespace QVLibraryVessaAssetBundle;

void VessaWebRequestDownloader::Begin() {
    Abort();
    mHasWaitedAFrame = false;
    if (!FileHelper::IsLocal(info.url)) mRequest = WebRequest::Get(info.url);
}

void VessaWebRequestDownloader::Abort() {
    if (mRequest) mRequest->Abort();
}

void VessaWebRequestDownloader::UpdateProgress() {
    if (!mRequest) {
        const auto bytes = FileHelper::ReadBytes(FileHelper::LocalPath(info.url));
        return bytes ? Open(*bytes) : FailNotFound();
    }
    mDownloadedBytes = mRequest->DownloadedBytes();
    if (!mRequest->IsDone()) return;
    if (mRequest->Succeeded()) {
        const bool waits = !ResourcesManifest::Instance()->isUsingLRU;
        if (waits && !std::exchange(mHasWaitedAFrame, true)) return;
        return Open(mRequest->Body());
    }
    if (mRequest->Status() == 404) return FailNotFound();
    Finish("Fail: " + mRequest->Error());
}

void VessaWebRequestDownloader::Open(const std::string& bytes) {
    const AssetBundleInfo& bundle = *info.assetBundleInfo;
    mDownloadedBytes = std::ssize(bytes);
    if (ResourcesManifest::Instance()->isUsingLRU) {
        const auto& keep = AssetBundleManager::AssetBundleDelegates::OnDownloadedAssetBundle;
        if (!keep) Logger::LogError("LRU Module [NOT] initialized, please check!", ErrorCode::NotInitialized);
        keep(bytes, info.url, bundle.fileName);
        AssetBundleHelper::CreateFromMemory(bundle, bytes);
    } else if (!AssetBundleHelper::GetCachedAssetBundle(bundle)) {
        AssetBundleHelper::CacheAssetBundle(Bundle::OpenMemory(bytes), bundle.assetBundleName);
    }
    // Bytes that open no bundle are a failure: told as a success, they would end the preload with no bundle and without
    // the retries that a failed fetch gets.
    Finish(AssetBundleHelper::GetCachedAssetBundle(bundle) ? "" : "Fail: not a whole bundle at " + info.url);
}

}  // namespace lk
