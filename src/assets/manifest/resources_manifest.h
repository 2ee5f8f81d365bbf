// The description of all bundles, which the baker writes and the bundle manager reads at start-up.
#pragma once

#include <unordered_map>

#include "assets/manifest/variant_groups.h"
#include "engine/resource/resources.h"
#include "engine/time/routine.h"

namespace lk {

// Look-ups answer null, or nothing, for what the manifest does not hold.
class ResourcesManifest {
public:
    static constexpr std::string_view kExtension = ".cfg";
    static Asset<ResourcesManifest> Decode(const AssetFile& file);

    // The live manifest; an empty one until another is assigned.
    static Asset<ResourcesManifest>& Instance();
    // Overwrites the live manifest from a file that SaveJson wrote, if there is one.
    static ResourcesManifest& Load(const std::string& filePath);
    // The local time as 14 digits.
    static std::string GetResVersion();

    std::string version;
    // What all asset keys start with.
    std::string assetBundleLocateBasePath;
    // A key without an entry may match by substring.
    bool isGreedyMode = false;
    // Fetched bundles pass through memory, for a disk cache.
    bool isUsingLRU = false;
    ProjectVariantGroups variantGroups;
    BundleNames assetBundlesWithVariant;
    std::vector<AssetBundleInfo> assetBundleInfos;
    std::vector<SceneInfo> sceneInfos;

    void Describe(Fields& f);
    void Reset();
    bool SaveJson(const std::string& filePath) const;
    bool Save() const { return true; }

    // Indexes the assets and scenes, over at most some thirty frames.
    Routine Build();
    void ExecuteBuild(AssetBundleInfo& info);

    // By bundle name or file name.
    AssetBundleInfo* GetAssetBundleInfo(std::string_view assetbundleName);
    const BundleNames* GetAllDependencies(std::string_view assetBundleName);
    BundleInfos GetAllDependencyInfos(std::string_view assetBundleName);
    BundleInfos GetAllDependencyInfos(const AssetBundleInfo& info) {
        return GetAllDependencyInfos(info.assetBundleName);
    }
    std::uint32_t GetAssetBundleCRC(std::string_view assetbundleName,
                                    const std::function<AssetBundleInfo*(std::string_view)>& getAssetBundleInfo = {});
    BundleInfos GetAllPreloadAssetBundleInfos();

    struct Match {
        BundleInfos bundles;
        // The key that they list, which differs from the one asked for after a remap or a greedy match.
        std::string key;
    };
    Match GetAllAssetBundleInfo(const std::string& asset);

    SceneInfo* GetSceneInfoBySceneName(std::string_view sceneName);
    // From then on the bundle depends on the scene's extra dependencies.
    AssetBundleInfo* FindAssetBundleByScene(const SceneInfo* sceneInfo);
    AssetBundleInfo* FindAssetBundleByScene(std::string_view sceneName);

    const OrderedMap<std::string, VariantGroup*>& AssetVariantDict() const { return mAssetVariantDict; }
    bool IsActiveVariant(std::string_view variantName) { return variantGroups.IsEnabledVariant(variantName); }
    // These answer the enabled variant's counterpart, or else what they were given.
    std::string RemapEnableVariantAssetPath(std::string asset);
    std::string RemapVariantName(const std::string& assetBundleName);
    AssetBundleInfo* RemapAssetBundleInfo(AssetBundleInfo* info);
    // False for the bundle of a variant that is not enabled.
    bool CheckValid(const AssetBundleInfo& info) const;

private:
    void Overwrite(std::string_view json);
    std::string MatchGreedily(const std::string& key);
    std::string MatchVariantGreedily(const std::string& asset);

    std::unordered_map<std::string, BundleInfos> mAssetDict;
    std::unordered_map<std::string, AssetBundleInfo*> mSceneDict;
    OrderedMap<std::string, VariantGroup*> mAssetVariantDict;
    // What each text matched by substring; "" when nothing did.
    std::unordered_map<std::string, std::string> mGreedyDict;
};

}  // namespace lk
