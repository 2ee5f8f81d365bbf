// What the manifest knows about one bundle, and about one scene.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lk {

class Fields;

using BundleNames = std::vector<std::string>;

struct AssetBundleInfo {
    // "name.variant" for a bundle that comes in variants.
    std::string assetBundleName;
    // Within the game's bundle folder.
    std::string fileName;
    // Asset keys: the base path and the asset's path in lower case, without its extension.
    std::vector<std::string> assets;
    std::vector<std::string> scenes;
    // Every bundle that must be open before this one; theirs are not followed.
    BundleNames dependencies;
    std::uint32_t crc = 0;
    std::int64_t size = 0;
    bool isPreload = false;
    // Not stored: the key of the open bundle in the bundle cache, 0 while it has none.
    mutable std::int32_t hashCode = 0;

    void Describe(Fields& f);
    std::string ToString() const;
};

// Entries belong to the manifest, which lives for the whole run.
using BundleInfos = std::vector<AssetBundleInfo*>;

struct SceneInfo {
    std::string sceneLevelName;
    std::string scenePath;
    BundleNames extraDependencies;

    void Describe(Fields& f);
    // Adds those that it does not have yet.
    void SetExtraDependencies(const BundleNames& deps);
};

bool Lists(const BundleNames& names, std::string_view name);
// Appends those of `more` that `names` lacks.
void AddMissing(BundleNames& names, const BundleNames& more);

}  // namespace lk
