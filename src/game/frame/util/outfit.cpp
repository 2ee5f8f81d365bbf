/*
 * Turns items and worn categories into asset paths, and asset paths into the bundles to load. A
 * path is put together from a category and a number, which comes from the caller, the item table
 * or the saved preferences; hair and shoes take their blueprint's name from a table instead. The
 * bundle functions look such paths up in the bundle manager.
 */
#include "game/frame/util/outfit.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/values.h"

namespace lk::GameUtil {

namespace {

constexpr const char* kBlueprintFolder = "Entities/Character/Blueprint/";

// An item that the table does not know counts as model 0.
int ModelNumberOf(std::string_view itemKey) {
    const ScrollItemsConfig* item = ScrollItemsConfigByte::Tem(itemKey);
    return item ? item->ModelNumber() : 0;
}

// At least two digits: "dress" and 7 give "pr_dress07", while 123 gives "pr_dress123".
std::string NumberedBlueprint(std::string_view category, int number) {
    return fmt::format("{}pr_{}{:02}", kBlueprintFolder, category, number);
}

// The category doubles as the preference key; with nothing saved, number 1 is worn.
std::string WornAsset(std::string_view category) {
    return ResourcesManager::BASE_PATH() + NumberedBlueprint(category, PrefStoreEx::GetInt(category, 1));
}

}  // namespace

std::string GetDressItemPathWithKey(std::string_view itemKey, std::string subcategory, int realIndex) {
    if (realIndex < 0) realIndex = ModelNumberOf(itemKey);
    if (subcategory.empty()) subcategory = CategoryOf(itemKey);

    if (subcategory == "skin") return "";
    if (subcategory == "face") return fmt::format("Entities/Character/Texture/pr_face{:02}_d", realIndex);
    if (subcategory == "particle") {
        return fmt::format("Particles/Partical_Blueprint/P002_Dress/P002_bg/gfx_P002_ParticlesBg{:03}", realIndex);
    }
    // The key has no leading zero, as in "hair_3"; without a row the path is empty.
    if (subcategory == "hair" || subcategory == "Shair" || subcategory == "shoes") {
        const HairConfig* row = HairConfigByte::Tem(fmt::format("{}_{}", subcategory, realIndex));
        return row ? kBlueprintFolder + row->blueprintName : "";
    }
    return NumberedBlueprint(subcategory, realIndex);
}

std::vector<std::string> GetDressedClothAssetBundle() {
    if (!Settings().isLoadFromAssetBundle) return {};
    // "hair" is also part of "Shair", so the test must look for the longer word.
    const bool isShortHair = Strings::Contains(PrefStoreEx::GetString(PrefKeys::kDressInfos), "Shair");
    return GetAssetBundle({WornAsset("dress"), WornAsset(isShortHair ? "Shair" : "hair")});
}

std::vector<std::string> GetAssetBundle(const std::vector<std::string>& assets) {
    BundleNames names;
    for (const std::string& asset : assets) {
        const auto match = AssetBundleManager::Instance()->FindAllAssetBundleNameByAsset(Strings::ToLower(asset));
        for (const AssetBundleInfo* bundle : match.bundles) {
            // A bundle that dress and hair share is listed once, where it was first met.
            if (bundle->assetBundleName.empty() || std::ranges::count(names, bundle->assetBundleName) > 0) continue;
            names.push_back(bundle->assetBundleName);
            Log::Error("{}", bundle->assetBundleName);
        }
    }
    return names;
}

// Takes the name of a bundle, not an asset path.
BundleInfos GetAllAssetBundleNameByAsset(std::string_view bundleName) {
    return ResourcesManifest::Instance()->GetAllDependencyInfos(bundleName);
}

AssetBundleInfo* GetSceneAssetBundle(std::string_view sceneName) {
    return ResourcesManifest::Instance()->FindAssetBundleByScene(sceneName);
}

}  // namespace lk::GameUtil
