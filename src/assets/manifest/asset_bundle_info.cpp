/*
 * Names the fields that bundle and scene entries store, and merges lists of bundle names without
 * adding repeats.
 */
#include "assets/manifest/asset_bundle_info.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "foundation/helpers/bool_text.h"

namespace lk {

void AssetBundleInfo::Describe(Fields& f) {
    f("assetBundleName", assetBundleName);
    f("fileName", fileName);
    f("assets", assets);
    f("scenes", scenes);
    f("dependencies", dependencies);
    f("crc", crc);
    f("size", size);
    f("isPreload", isPreload);
}

std::string AssetBundleInfo::ToString() const {
    // The checksum is printed in upper-case hexadecimal, so 255 shows as FF, while the size is
    // decimal.
    return fmt::format("\n{}\nsize: {}\ncrc : {:X}\nPreload: {}", assetBundleName, size, crc, BoolText(isPreload));
}

void SceneInfo::Describe(Fields& f) {
    f("sceneLevelName", sceneLevelName);
    f("scenePath", scenePath);
    f("extraDependencies", extraDependencies);
}

void SceneInfo::SetExtraDependencies(const BundleNames& deps) { AddMissing(extraDependencies, deps); }

bool Lists(const BundleNames& names, std::string_view name) { return std::ranges::find(names, name) != names.end(); }

// Each name is checked against the growing list, so repeats within `more` are added once as well:
// a, b plus b, c, c gives a, b, c. The order of `names` is kept.
void AddMissing(BundleNames& names, const BundleNames& more) {
    for (const std::string& name : more) {
        if (!Lists(names, name)) names.push_back(name);
    }
}

}  // namespace lk
