#include "assets/bundles/asset_bundle_helper.h"

#include "assets/bundles/logger.h"
#include "assets/bundles/utils.h"
#include "assets/manifest/resources_manifest.h"
#include "foundation/files/file_helper.h"

namespace lk::AssetBundleHelper {

using namespace QVLibraryVessaAssetBundle;

namespace {

// A bundle that has been closed is an empty entry.
OrderedMap<std::string, Ref<Bundle>> sCached;

}  // namespace

Ref<Bundle> GetCachedAssetBundle(const AssetBundleInfo& info, std::string_view assetName) {
    const Ref<Bundle> own = sCached.ValueOr(info.assetBundleName);
    if (own || assetName.empty()) return own;
    for (const auto& [name, bundle] : sCached) {
        if (bundle && bundle->Contains(assetName)) return bundle;
    }
    return {};
}

Ref<Bundle> LoadAssetBundle(const AssetBundleInfo& info, std::string_view assetName) {
    if (info.assetBundleName.empty()) return {};
    if (const Ref<Bundle> cached = GetCachedAssetBundle(info, assetName)) return cached;
    const std::string file = Utils::GetFileFullName(info.fileName);
    if (!FileHelper::Exists(file))
        FileHelper::SyncCopyAppAssetsToFile(Utils::GetInitialFileFullName(info.fileName), file);
    return CreateFromFile(info, file);
}

Ref<Bundle> CreateFromFile(const AssetBundleInfo& info, const std::string& file) {
    const std::int64_t size = FileHelper::GetFileSize(file);
    if (size < info.size) return {};
    if (size > info.size) Logger::LogError("Download size larger than should be! : " + info.assetBundleName);
    return CacheAssetBundle(Bundle::OpenFile(file), info.assetBundleName);
}

Ref<Bundle> CreateFromMemory(const AssetBundleInfo& info, std::string bytes) {
    if (const Ref<Bundle> cached = GetCachedAssetBundle(info)) return cached;
    return CacheAssetBundle(Bundle::OpenMemory(std::move(bytes), info.crc), info.assetBundleName);
}

Ref<Bundle> CreateFromMemory(std::string_view assetBundleName, std::string bytes) {
    const AssetBundleInfo* info = ResourcesManifest::Instance()->GetAssetBundleInfo(assetBundleName);
    return info ? CreateFromMemory(*info, std::move(bytes)) : nullptr;
}

Ref<Bundle> CacheAssetBundle(Ref<Bundle> bundle, const std::string& assetBundleName) {
    if (!bundle) return {};
    bundle->name = assetBundleName;
    return sCached[assetBundleName] = bundle;
}

void DisposeAssetBundle(Ref<Bundle> bundle, bool unloadAllAssets) {
    if (!bundle) return;
    bundle->Close();
    if (unloadAllAssets) Resources::UnloadUnused();
}

void DisposeAssetBundle(const AssetBundleInfo& info, bool unloadAllAssets) {
    DisposeAssetBundle(GetCachedAssetBundle(info), unloadAllAssets);
}

}  // namespace lk::AssetBundleHelper
