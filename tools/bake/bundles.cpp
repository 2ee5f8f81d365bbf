// Files that differ only in their extension are one asset, and go together. An asset refers to another by its path, so
// any quoted text in it that is the path of an asset counts as a reference.
#include "bake/bundles.h"

#include <set>

#include <fnmatch.h>

#include "assets/bundles/utils.h"
#include "assets/manifest/resources_manifest.h"
#include "bake/yaml.h"
#include "engine/core/strings.h"
#include "engine/resource/bundle.h"
#include "engine/scene/fields.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/files/file_helper.h"
#include "foundation/settings/setting_asset.h"

namespace lk::bake {

namespace {

namespace Utils = QVLibraryVessaAssetBundle::Utils;

// Splits the baked files between loose files and packed bundles, and describes the bundles in a
// manifest. SortAssets groups files into assets, gives them rules, links their references and
// takes the rule back from whatever a loose asset needs. MakePackage copies assets without a rule
// as they are and hands the others to Packer, which gathers them by bundle name and packs them
// once all are added. The assets point into the baked files and the plan, so both must outlive
// them.
const std::string kBasePath = "assets/res/";
constexpr std::string_view kSceneExtension = ".scene";

struct BakedAsset {
    std::vector<const Files::value_type*> files;
    std::set<BakedAsset*> references;
    // Null in the store.
    const BundlePlan::Rule* rule = nullptr;
    std::string variant;

    // Needs a rule, so it must not be called for an asset in the store. Rule "ui" with variant
    // "en" gives "ui.en", so one rule can fill a bundle for each variant.
    std::string BundleName() const { return variant.empty() ? rule->name : rule->name + "." + variant; }
};

// By path in lower case, without the extension.
using Assets = std::map<std::string, BakedAsset>;

std::string StemOf(std::string_view path) { return Strings::ToLower(FileHelper::GetPathWithoutExtension(path)); }

std::string LastPartOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The order of the rules matters, as the first one with a matching pattern wins.
const BundlePlan::Rule* RuleFor(const std::string& path, const BundlePlan& plan) {
    for (const BundlePlan::Rule& rule : plan.bundles) {
        for (const std::string& pattern : rule.holds) {
            if (fnmatch(pattern.c_str(), path.c_str(), FNM_CASEFOLD) == 0) return &rule;
        }
    }
    return nullptr;
}

// The part of a file that is JSON: all of it, a model's first chunk, or nothing.
std::string_view JsonOf(std::string_view bytes) {
    // A binary glTF opens with a 12-byte file header and an 8-byte chunk header, and the JSON text
    // follows.
    constexpr size_t kModelHeader = 20;
    if (bytes.starts_with("glTF")) return bytes.substr(kModelHeader, bytes.find('\0', kModelHeader) - kModelHeader);
    return bytes.starts_with('{') ? bytes : "";
}

// The text is cut at every quote mark, and a piece counts if it is a known path.
// "Icons/Tea.png#Cup" becomes "icons/tea.png" and is looked up as that and as "icons/tea".
void FindReferences(std::string_view json, BakedAsset& from, Assets& assets) {
    for (const std::string& text : Strings::Split(Strings::ToLower(json), "\"")) {
        const std::string path = text.substr(0, text.find('#'));
        for (const std::string& stem : {path, StemOf(path)}) {
            if (const auto found = assets.find(stem); found != assets.end()) from.references.insert(&found->second);
        }
    }
}

// Takes the asset and all that it needs, directly or not, out of the bundles, so that nothing in
// the store refers into a bundle. The rule is cleared before the recursion, which ends it when
// assets refer to each other in a circle.
void KeepInStore(BakedAsset& asset) {
    asset.rule = nullptr;
    for (BakedAsset* needed : asset.references) {
        if (needed->rule) KeepInStore(*needed);
    }
}

Assets SortAssets(const Files& baked, const BundlePlan& plan) {
    Assets assets;
    for (const auto& file : baked) {
        BakedAsset& asset = assets[StemOf(file.first)];
        asset.files.push_back(&file);
        // If the files of one asset match different rules, the first match holds for all of them.
        if (!asset.rule) asset.rule = RuleFor(file.first, plan);
        const std::string folder = LastPartOf(FileHelper::GetDirectoryName(file.first));
        if (Lists(plan.variants, folder)) asset.variant = folder;
    }
    // Needs the finished map from the loop above, or references to later files would be missed.
    // Indexes are skipped, since otherwise every asset they name would count as needed by them.
    for (const auto& [path, bytes] : baked) {
        if (!Lists(plan.indexes, path)) FindReferences(JsonOf(bytes), assets[StemOf(path)], assets);
    }
    for (auto& [stem, asset] : assets) {
        if (!asset.rule) KeepInStore(asset);
    }
    return assets;
}

// The game follows no dependencies of dependencies, so all are listed.
void AddDependencies(const BakedAsset& asset, std::set<const BakedAsset*>& seen, AssetBundleInfo& bundle) {
    // The walk may stop at an asset in the store, because KeepInStore has put everything behind it
    // there too.
    if (!asset.rule || !seen.insert(&asset).second) return;
    if (asset.BundleName() != bundle.assetBundleName) AddMissing(bundle.dependencies, {asset.BundleName()});
    for (const BakedAsset* needed : asset.references) AddDependencies(*needed, seen, bundle);
}

class Packer {
public:
    explicit Packer(const BundlePlan& plan) {
        mManifest.assetBundleLocateBasePath = kBasePath;
        VariantGroup& group = mManifest.variantGroups.data.emplace_back("flavour");
        for (const std::string& variant : plan.variants) group.variants.push_back({.variantName = variant});
    }

    void Add(const std::string& stem, const BakedAsset& asset) {
        Contents& contents = mBundles[asset.BundleName()];
        AssetBundleInfo& info = contents.info;
        info.assetBundleName = info.fileName = asset.BundleName();
        info.isPreload = asset.rule->preload;
        info.assets.push_back(kBasePath + stem);
        AddDependencies(asset, contents.reached, info);
        if (!asset.variant.empty()) AddVariant(kBasePath + stem, asset);
        for (const auto* file : asset.files) {
            contents.files.insert(*file);
            if (file->first.ends_with(kSceneExtension)) AddScene(file->first, info);
        }
    }

    void WriteInto(Files& package, const std::string& folder) {
        for (auto& [name, contents] : mBundles) {
            const std::string& bytes = package[folder + name] = Bundle::Pack(contents.files);
            contents.info.size = std::ssize(bytes);
            contents.info.crc = CryptUtils::CRC32(bytes);
            // The references are sets of pointers, whose order can differ between runs. Without
            // the sort, the manifest and its hash could differ as well.
            std::ranges::sort(contents.info.dependencies);
            mManifest.assetBundleInfos.push_back(contents.info);
        }
        // The hash is taken before the new version is stored. It covers the sizes and checksums
        // from the loop, so a change in either gives another version.
        mManifest.version = CryptUtils::Md5(lk::ToJson(mManifest));
        package[Utils::RESOURCES_MANIFEST_FILE_NAME] = lk::ToJson(mManifest);
    }

private:
    struct Contents {
        AssetBundleInfo info;
        Files files;
        // Marks the assets that AddDependencies has visited for this bundle. They are gone by the
        // time WriteInto runs, so it must not follow these pointers.
        std::set<const BakedAsset*> reached;
    };

    void AddScene(const std::string& path, AssetBundleInfo& bundle) {
        bundle.scenes.push_back(kBasePath + Strings::ToLower(path));
        // The name keeps its case but the path does not: "Levels/Kitchen.scene" is listed as
        // "Kitchen" at "assets/res/levels/kitchen.scene".
        mManifest.sceneInfos.push_back({LastPartOf(FileHelper::GetPathWithoutExtension(path)), bundle.scenes.back()});
    }

    void AddVariant(const std::string& key, const BakedAsset& asset) {
        VariantGroup& group = mManifest.variantGroups.data.front();
        group.AddAssetBundleVariant(asset.BundleName(), asset.variant);
        mManifest.variantGroups.FillAsset(asset.BundleName(), key);
        AddMissing(mManifest.assetBundlesWithVariant, {asset.BundleName()});
        // The default path leaves out the variant's folder, so "assets/res/ui/en/title" gives
        // "assets/res/ui/title".
        const std::string folderAbove = FileHelper::GetDirectoryName(FileHelper::GetDirectoryName(key));
        AddMissing(group.defaultAssets, {folderAbove + "/" + LastPartOf(key)});
    }

    ResourcesManifest mManifest;
    std::map<std::string, Contents> mBundles;
};

std::string BundleFolder(const Files& baked) {
    const auto stored = baked.find("SettingAsset.asset");
    // Without stored settings, the folder is named after the GameName of a default SettingAsset.
    const auto settings = stored == baked.end() ? std::nullopt : FromJson<SettingAsset>(stored->second);
    return std::string(Utils::ROOT_FOLDER_NAME) + "/" + Strings::ToLower(settings.value_or(SettingAsset{}).GameName) +
           "/";
}

}  // namespace

void BundlePlan::Rule::Describe(Fields& f) {
    f("name", name);
    f("preload", preload);
    f("holds", holds);
}

void BundlePlan::Describe(Fields& f) {
    f("variants", variants);
    f("indexes", indexes);
    f("bundles", bundles);
}

BundlePlan BundlePlan::Take(Bake& bake) {
    BundlePlan plan;
    for (const std::string& source : bake.Take("bundles.yaml"))
        bake.Try(source, [&] { FieldReader(ToJson(LoadYaml(bake, source))).ReadInto(Fields::Of(plan)); });
    return plan;
}

Files MakePackage(const Files& baked, const BundlePlan& plan) {
    Files package;
    Packer packer(plan);
    for (const auto& [stem, asset] : SortAssets(baked, plan)) {
        if (asset.rule) {
            packer.Add(stem, asset);
        } else {
            for (const auto* file : asset.files) package.insert(*file);
        }
    }
    packer.WriteInto(package, BundleFolder(baked));
    return package;
}

}  // namespace lk::bake
