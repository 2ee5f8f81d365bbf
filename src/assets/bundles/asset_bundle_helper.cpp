/*
 * Opens bundles from a file or from memory and keeps the open ones in two shared maps: one by
 * name, which leads, and one by a hash that is noted in the bundle's info as a shortcut.
 * LoadAssetBundle and CreateFromMemory look there first, so an open bundle is handed out again.
 * Closing goes through DisposeAssetBundle, which drops the entry by name and the noted hash along
 * with the bundle.
 */
#include "assets/bundles/asset_bundle_helper.h"

#include "assets/bundles/logger.h"
#include "assets/bundles/utils.h"
#include "assets/manifest/resources_manifest.h"
#include "foundation/files/file_helper.h"

namespace lk::AssetBundleHelper {

using namespace QVLibraryVessaAssetBundle;

// A bundle that has been closed is an empty entry.
OrderedMap<std::string, Ref<Bundle>> cachedAssetBundleDic;
// Filled by lookups and not on opening: an entry appears when GetCachedAssetBundle finds the
// bundle by name.
std::map<std::int32_t, Ref<Bundle>> cachedAssetBundleHashDic;

namespace {

// A number that tells the open bundle from every other; never 0.
std::int32_t HashCodeOf(const Bundle& bundle) {
    const Object::Handle handle = bundle.GetHandle();
    const auto hash = static_cast<std::int32_t>(handle.slot * 2654435761u ^ handle.generation);
    // In an info, 0 stands for no hash noted, so a result of 0 is turned into 1.
    return hash == 0 ? 1 : hash;
}

}  // namespace

Ref<Bundle> GetCachedAssetBundle(const AssetBundleInfo& info, std::string_view assetName) {
    if (info.hashCode != 0) {
        if (const auto found = cachedAssetBundleHashDic.find(info.hashCode); found != cachedAssetBundleHashDic.end()) {
            // The noted hash can outlast its bundle. An entry that has gone empty is dropped and
            // the search goes on by name, where a reopened bundle is found.
            if (found->second) return found->second;
            cachedAssetBundleHashDic.erase(found);
        }
    }
    const Ref<Bundle> own = cachedAssetBundleDic.ValueOr(info.assetBundleName);
    if (own) {
        info.hashCode = HashCodeOf(*own);
        cachedAssetBundleHashDic[info.hashCode] = own;
    }
    // Given an asset's name, a miss goes on to the first open bundle that contains it, so the
    // answer may be another bundle than `info` names.
    if (own || assetName.empty()) return own;
    for (const auto& [name, bundle] : cachedAssetBundleDic) {
        if (bundle && bundle->Contains(assetName)) return bundle;
    }
    return {};
}

Ref<Bundle> LoadAssetBundle(const AssetBundleInfo& info, std::string_view assetName) {
    if (info.assetBundleName.empty()) return {};
    if (const Ref<Bundle> cached = GetCachedAssetBundle(info, assetName)) return cached;
    const std::string file = Utils::GetFileFullName(info.fileName);
    // The app's own copy is fetched only when no file is there yet; one that exists is not
    // overwritten, whatever its size.
    if (!FileHelper::Exists(file))
        FileHelper::SyncCopyAppAssetsToFile(Utils::GetInitialFileFullName(info.fileName), file);
    return CreateFromFile(info, file);
}

Ref<Bundle> CreateFromFile(const AssetBundleInfo& info, const std::string& file) {
    const std::int64_t size = FileHelper::GetFileSize(file);
    // A short file is not opened, as part of the bundle is missing. With info.size 1000, a file of
    // 999 gives none, 1000 opens, and 1001 is logged and opens too.
    if (size < info.size) return {};
    if (size > info.size) Logger::LogError("Download size larger than should be! : " + info.assetBundleName);
    return CacheAssetBundle(Bundle::OpenFile(file), info.assetBundleName);
}

Ref<Bundle> CreateFromMemory(const AssetBundleInfo& info, std::string bytes) {
    // When the bundle is open already, the given bytes are dropped.
    if (const Ref<Bundle> cached = GetCachedAssetBundle(info)) return cached;
    return CacheAssetBundle(Bundle::OpenMemory(std::move(bytes), info.crc), info.assetBundleName);
}

// The checksum passed on is that of the manifest's entry, not the caller's. A name that the
// manifest lacks gives none.
Ref<Bundle> CreateFromMemory(std::string_view assetBundleName, std::string bytes, std::uint32_t /*crc*/) {
    const AssetBundleInfo* info = ResourcesManifest::Instance()->GetAssetBundleInfo(assetBundleName);
    return info ? CreateFromMemory(*info, std::move(bytes)) : nullptr;
}

Ref<Bundle> CacheAssetBundle(Ref<Bundle> bundle, const std::string& assetBundleName) {
    if (!bundle) return {};
    // DisposeAssetBundle finds the map's entry and the manifest's by this name.
    bundle->name = assetBundleName;
    return cachedAssetBundleDic[assetBundleName] = bundle;
}

void DisposeAssetBundle(Ref<Bundle> bundle, bool unloadAllAssets) {
    if (!bundle) return;
    cachedAssetBundleDic.Erase(bundle->name);
    if (const AssetBundleInfo* info = ResourcesManifest::Instance()->GetAssetBundleInfo(bundle->name))
        info->hashCode = 0;
    bundle->Close();
    if (unloadAllAssets) Resources::UnloadUnused();
}

void DisposeAssetBundle(const AssetBundleInfo& info, bool unloadAllAssets) {
    if (const Ref<Bundle> bundle = GetCachedAssetBundle(info)) DisposeAssetBundle(bundle, unloadAllAssets);
    // Also covers an `info` that is not the manifest's own object, and one whose bundle was not
    // open.
    info.hashCode = 0;
}

}  // namespace lk::AssetBundleHelper
