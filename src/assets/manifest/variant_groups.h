// Sets of assets that exist once for each flavour of the game, of which one flavour is in use. The "google" copy of
// ui/btn is ui/google/btn, and lies in a bundle whose name ends in ".google".
#pragma once

#include "assets/manifest/asset_bundle_info.h"
#include "engine/core/ordered_map.h"

namespace lk {

struct VariantInfo {
    std::string variantName;
    bool isEnable = false;
    std::vector<std::string> assets;
    BundleNames assetBundleNames;

    void Describe(Fields& f);
    std::string ToString() const;
};

struct VariantGroup {
    std::string groupName;
    std::vector<VariantInfo> variants;
    std::vector<std::string> defaultAssets;

    void Describe(Fields& f);
    std::string ToString() const { return "VariantGroup : " + groupName; }

    bool Contains(std::string_view variantName) { return GetVariant(variantName) != nullptr; }
    // Null when there is none.
    VariantInfo* GetVariant(std::string_view variantName);
    VariantInfo* GetEnabledVariant();
    // And disables the others.
    void EnableVariant(std::string_view variantName);
    // For the baker.
    void AddAssetBundleVariant(const std::string& assetbundle, const std::string& variant);
};

struct ProjectVariantGroups {
    std::vector<VariantGroup> data;

    void Describe(Fields& f);

    bool IsEmpty() const { return data.empty(); }
    bool IsNotEmpty() const { return !data.empty(); }
    // The first that has the variant, or null.
    VariantGroup* GetGroup(std::string_view variantName);
    // In every group that has it.
    void EnableGroupVariant(std::string_view variantName);
    bool IsEnabledVariant(std::string_view variantName);
    bool CheckAssetBundleEnabled(const AssetBundleInfo& info) const;
    OrderedMap<std::string, VariantGroup*> ToAssetVariantDictionary();
    // For the baker: lists the asset in the variants that the named bundle belongs to.
    void FillAsset(const std::string& name, const std::string& asset);
};

}  // namespace lk
