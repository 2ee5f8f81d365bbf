/*
 * Finds the bundle that holds an asset or a scene, using a manifest stored as JSON. Reading it
 * fills only the stored fields; Build then makes the lookup tables and has to run before assets or
 * scenes are looked up. The tables point at elements of the bundle list, so that list must not
 * change while they are in use. An asset path is first turned into that of its enabled variant and
 * then looked up exactly. Greedy mode falls back to paths that contain one another and remembers
 * what it found.
 */
#include "assets/manifest/resources_manifest.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "foundation/files/file_helper.h"

namespace lk {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr size_t kBuildFrames = 30;

// The test works both ways round: "ui/icon" matches "base/ui/icon" whichever of them was asked
// for.
bool OneContainsTheOther(std::string_view a, std::string_view b) {
    return Strings::Contains(a, b) || Strings::Contains(b, a);
}

}  // namespace

// Makes a manifest of its own and leaves the shared one alone. Damaged content throws a
// ContentError, and the lookup tables are still empty on return.
Asset<ResourcesManifest> ResourcesManifest::Decode(const AssetFile& file) {
    auto manifest = std::make_shared<ResourcesManifest>();
    manifest->Overwrite(file.Read());
    return manifest;
}

// The reference lets a caller put another manifest in place. If it is set to null, the next call
// makes an empty one.
Asset<ResourcesManifest>& ResourcesManifest::Instance() {
    static Asset<ResourcesManifest> instance;
    if (!instance) instance = std::make_shared<ResourcesManifest>();
    return instance;
}

// A file that cannot be read leaves the current manifest as it was. A damaged one throws after the
// old entries have been cleared.
ResourcesManifest& ResourcesManifest::Load(const std::string& filePath) {
    if (const auto json = FileHelper::ReadBytes(filePath)) {
        Instance()->Reset();
        Instance()->Overwrite(*json);
    }
    return *Instance();
}

std::string ResourcesManifest::GetResVersion() { return Time::LocalNow().Format("yyyyMMddHHmmss"); }

void ResourcesManifest::Describe(Fields& f) {
    f("version", version);
    f("assetBundleLocateBasePath", assetBundleLocateBasePath);
    f("isGreedyMode", isGreedyMode);
    f("isUsingLRU", isUsingLRU);
    f("variantGroups", variantGroups);
    f("assetBundlesWithVariant", assetBundlesWithVariant);
    f("assetBundleInfos", assetBundleInfos);
    f("sceneInfos", sceneInfos);
}

void ResourcesManifest::Overwrite(std::string_view json) {
    // It points into the groups that are about to be replaced.
    mAssetVariantDict.clear();
    if (!detail::ParseRecord(json, Fields::Of(*this))) throw ContentError("the bundle manifest is damaged");
}

// The lists and the tables that point into them are cleared together. Remembered greedy matches
// stay, which is why MatchGreedily checks that a remembered key still exists.
void ResourcesManifest::Reset() {
    assetBundleInfos.clear();
    sceneInfos.clear();
    mAssetDict.clear();
    mSceneDict.clear();
}

bool ResourcesManifest::SaveJson(const std::string& filePath) const {
    FileHelper::WriteTextToFile(filePath, std::string(kByteOrderMark) + ToJson(*this));
    return true;
}

Routine ResourcesManifest::Build() {
    mAssetDict.clear();
    mSceneDict.clear();
    mAssetVariantDict = variantGroups.ToAssetVariantDictionary();
    // Rounded up, so that the work takes at most kBuildFrames waits: 100 bundles give a step of 4
    // and 25 waits. An empty list gives a step of 0, but then the loop with its modulo does not
    // run.
    const size_t step = (assetBundleInfos.size() + kBuildFrames - 1) / kBuildFrames;
    for (size_t i = 0; i < assetBundleInfos.size(); ++i) {
        ExecuteBuild(assetBundleInfos[i]);
        // Other code runs during this wait, and its lookups see only the bundles entered so far.
        if (i % step == 0) co_await NextFrame();
    }
}

void ResourcesManifest::ExecuteBuild(AssetBundleInfo& info) {
    // An asset may sit in several bundles, and all of them are kept in manifest order. For a scene
    // the first bundle wins, as emplace does not replace an entry.
    for (const std::string& asset : info.assets) mAssetDict[asset].push_back(&info);
    for (const std::string& scene : info.scenes) mSceneDict.emplace(scene, &info);
}

// Either name will do, and the first entry that matches wins. The search walks the whole list,
// unlike the table lookups.
AssetBundleInfo* ResourcesManifest::GetAssetBundleInfo(std::string_view assetbundleName) {
    for (AssetBundleInfo& info : assetBundleInfos) {
        if (info.assetBundleName == assetbundleName || info.fileName == assetbundleName) return &info;
    }
    return nullptr;
}

// Null means an unknown bundle, an empty list one without dependencies. The pointer leads to the
// live list, which FindAssetBundleByScene can extend.
const BundleNames* ResourcesManifest::GetAllDependencies(std::string_view assetBundleName) {
    const AssetBundleInfo* info = GetAssetBundleInfo(assetBundleName);
    return info ? &info->dependencies : nullptr;
}

BundleInfos ResourcesManifest::GetAllDependencyInfos(std::string_view assetBundleName) {
    BundleInfos infos;
    if (const BundleNames* names = GetAllDependencies(assetBundleName)) {
        for (const std::string& name : *names) infos.push_back(GetAssetBundleInfo(name));
    }
    // Dependencies that the manifest has no entry for came back as null and are dropped here.
    std::erase(infos, nullptr);
    return infos;
}

std::uint32_t ResourcesManifest::GetAssetBundleCRC(
    std::string_view assetbundleName, const std::function<AssetBundleInfo*(std::string_view)>& getAssetBundleInfo) {
    const AssetBundleInfo* info = GetAssetBundleInfo(assetbundleName);
    // The caller's lookup is asked only when this manifest lacks the bundle. If both fail the
    // result is 0.
    if (!info && getAssetBundleInfo) info = getAssetBundleInfo(assetbundleName);
    return info ? info->crc : 0;
}

BundleInfos ResourcesManifest::GetAllPreloadAssetBundleInfos() {
    BundleInfos infos;
    for (AssetBundleInfo& info : assetBundleInfos) {
        if (info.isPreload) infos.push_back(&info);
    }
    return infos;
}

ResourcesManifest::Match ResourcesManifest::GetAllAssetBundleInfo(const std::string& asset) {
    // An empty table is logged as an error, whereas a miss in a filled one just returns an empty
    // match.
    if (mAssetDict.empty()) {
        Log::Error("ResourceManifest AssetTable is null, can not load:{}", asset);
        return {};
    }
    std::string key = RemapEnableVariantAssetPath(asset);
    if (isGreedyMode && !mAssetDict.contains(key)) key = MatchGreedily(key);
    const auto found = mAssetDict.find(key);
    // The key goes back with the bundles, since remapping or a greedy match may have made it
    // differ from the path that was asked for.
    return found == mAssetDict.end() ? Match{} : Match{found->second, key};
}

std::string ResourcesManifest::MatchGreedily(const std::string& key) {
    const auto memo = mGreedyDict.find(key);
    // An empty memo means that an earlier search found nothing, and it spares another scan.
    // MatchVariantGreedily writes to the same memo, so a remembered key may be absent from the
    // asset table; then the search runs anew.
    if (memo != mGreedyDict.end() && (memo->second.empty() || mAssetDict.contains(memo->second))) return memo->second;
    for (const AssetBundleInfo& info : assetBundleInfos) {
        for (const std::string& asset : info.assets) {
            // The first hit in manifest order is taken, not the closest: "ui/icon" gets
            // "ui/icon_big" if that is listed before "base/ui/icon".
            if (OneContainsTheOther(asset, key)) return mGreedyDict[key] = asset;
        }
    }
    return mGreedyDict[key] = "";
}

SceneInfo* ResourcesManifest::GetSceneInfoBySceneName(std::string_view sceneName) {
    const auto found = std::ranges::find(sceneInfos, sceneName, &SceneInfo::sceneLevelName);
    return found == sceneInfos.end() ? nullptr : &*found;
}

AssetBundleInfo* ResourcesManifest::FindAssetBundleByScene(const SceneInfo* sceneInfo) {
    // A null scene, as the overload by name passes for an unknown one, ends as not found.
    const auto found = sceneInfo ? mSceneDict.find(sceneInfo->scenePath) : mSceneDict.end();
    if (found == mSceneDict.end()) return nullptr;
    // This extends the bundle's own dependency list for the rest of the manifest's life. Repeated
    // calls add nothing more.
    AddMissing(found->second->dependencies, sceneInfo->extraDependencies);
    return found->second;
}

AssetBundleInfo* ResourcesManifest::FindAssetBundleByScene(std::string_view sceneName) {
    return FindAssetBundleByScene(GetSceneInfoBySceneName(sceneName));
}

std::string ResourcesManifest::RemapEnableVariantAssetPath(std::string asset) {
    if (isGreedyMode && !mAssetVariantDict.Contains(asset)) asset = MatchVariantGreedily(asset);
    VariantGroup* group = mAssetVariantDict.ValueOr(asset);
    const VariantInfo* variant = group ? group->GetEnabledVariant() : nullptr;
    // A path that already contains the variant's name is taken as remapped and kept.
    if (!variant || Strings::Contains(asset, variant->variantName)) return asset;
    // With the variant "hd", "base/ui/icon" becomes "base/ui/hd/icon". Without a slash rfind gives
    // npos, which plus 1 wraps to 0, so the folder goes in front. The new path is used only if the
    // variant table knows it.
    const std::string copy = std::string(asset).insert(asset.rfind('/') + 1, variant->variantName + "/");
    return mAssetVariantDict.Contains(copy) ? copy : asset;
}

std::string ResourcesManifest::MatchVariantGreedily(const std::string& asset) {
    // The memo may hold an asset key or an empty string from MatchGreedily, which counts only if
    // the variant table has it too.
    if (const auto memo = mGreedyDict.find(asset); memo != mGreedyDict.end())
        return mAssetVariantDict.Contains(memo->second) ? memo->second : asset;
    for (const auto& [key, group] : mAssetVariantDict) {
        if (OneContainsTheOther(key, asset)) return mGreedyDict[asset] = key;
    }
    return asset;
}

// With "hd" active, "ui.sd" becomes "ui.hd" if that name is listed. A name without a dot, one
// already active or one without an active sibling comes back unchanged.
std::string ResourcesManifest::RemapVariantName(const std::string& assetBundleName) {
    const auto wanted = Strings::Split(assetBundleName, ".");
    if (wanted.size() < 2 || IsActiveVariant(wanted[1])) return assetBundleName;
    for (const std::string& name : assetBundlesWithVariant) {
        const auto parts = Strings::Split(name, ".");
        if (parts.size() >= 2 && parts[0] == wanted[0] && IsActiveVariant(parts[1])) return name;
    }
    return assetBundleName;
}

// `info` must not be null, but the result can be: a listed variant may have no entry of its own.
AssetBundleInfo* ResourcesManifest::RemapAssetBundleInfo(AssetBundleInfo* info) {
    const std::string name = RemapVariantName(info->assetBundleName);
    return name == info->assetBundleName ? info : GetAssetBundleInfo(name);
}

bool ResourcesManifest::CheckValid(const AssetBundleInfo& info) const {
    // A bundle whose file name is not listed as a variant is valid without asking the groups.
    return !Lists(assetBundlesWithVariant, info.fileName) || variantGroups.CheckAssetBundleEnabled(info);
}

}  // namespace lk
