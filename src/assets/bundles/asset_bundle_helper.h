// Opens bundles, and keeps the open ones by name. Each answer is empty when the bundle cannot be had.
#pragma once

#include <map>

#include "assets/manifest/asset_bundle_info.h"
#include "engine/core/ordered_map.h"
#include "engine/resource/bundle.h"

namespace lk::AssetBundleHelper {

// The open bundles by name, and by their hash code, which their entries keep.
extern OrderedMap<std::string, Ref<Bundle>> cachedAssetBundleDic;
extern std::map<std::int32_t, Ref<Bundle>> cachedAssetBundleHashDic;

// The entry's bundle, or else the first that holds `assetName`.
Ref<Bundle> GetCachedAssetBundle(const AssetBundleInfo& info, std::string_view assetName = "");
// The same, or else from the local file, which is copied from the package when it is missing.
Ref<Bundle> LoadAssetBundle(const AssetBundleInfo& info, std::string_view assetName = "");
inline Ref<Bundle> GetFromCacheOrFromFile(const AssetBundleInfo& info) { return LoadAssetBundle(info); }

// A file that is shorter than the manifest says is never opened.
Ref<Bundle> CreateFromFile(const AssetBundleInfo& info, const std::string& file);
// The cached bundle, or else the bytes if they have the manifest's checksum.
Ref<Bundle> CreateFromMemory(const AssetBundleInfo& info, std::string bytes);
// By the manifest's entry of that name, checked against the entry's checksum whatever `crc` says.
Ref<Bundle> CreateFromMemory(std::string_view assetBundleName, std::string bytes, std::uint32_t crc);
// Names the bundle, and answers it.
Ref<Bundle> CacheAssetBundle(Ref<Bundle> bundle, const std::string& assetBundleName);

// Assets that are in use stay good; with `unloadAllAssets` the others are dropped.
void DisposeAssetBundle(Ref<Bundle> bundle, bool unloadAllAssets);
void DisposeAssetBundle(const AssetBundleInfo& info, bool unloadAllAssets);

}  // namespace lk::AssetBundleHelper
