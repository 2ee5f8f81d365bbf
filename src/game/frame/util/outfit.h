// Where the shopkeeper's clothes are found: their asset paths, and the bundles to load with the restaurant.
#pragma once

#include "assets/manifest/asset_bundle_info.h"

namespace lk::GameUtil {

// A negative `realIndex` is taken from the item's icon name, and an empty `subcategory` from its key. "" for an item
// that has no asset.
std::string GetDressItemPathWithKey(std::string_view itemKey, std::string subcategory = "", int realIndex = -1);

// The names of the bundles of the worn dress and hair; none while the game does not load from bundles.
std::vector<std::string> GetDressedClothAssetBundle();
// Each bundle that holds one of the assets or what it depends on, once.
std::vector<std::string> GetAssetBundle(const std::vector<std::string>& assets);
// The bundles that a bundle depends on, and the bundle of a scene (null when the manifest has none).
BundleInfos GetAllAssetBundleNameByAsset(std::string_view bundleName);
AssetBundleInfo* GetSceneAssetBundle(std::string_view sceneName);

}  // namespace lk::GameUtil
