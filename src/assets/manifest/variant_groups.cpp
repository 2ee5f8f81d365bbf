/*
 * Finds and switches variants by name, and ties bundles and assets to the groups they belong to.
 * Searches run in list order, so the first match wins where names repeat. The pointers handed out
 * lead into the vectors themselves, so adding a group or a variant can leave them dangling. In a
 * bake, AddAssetBundleVariant has to come before FillAsset, which recognises a variant by the
 * bundle names it already lists.
 */
#include "assets/manifest/variant_groups.h"

#include "engine/scene/fields.h"
#include "foundation/helpers/bool_text.h"

namespace lk {

void VariantInfo::Describe(Fields& f) {
    f("variantName", variantName);
    f("isEnable", isEnable);
    f("assets", assets);
    f("assetBundleNames", assetBundleNames);
}

std::string VariantInfo::ToString() const {
    return "Variant : " + variantName + "    isEnable : " + BoolText(isEnable);
}

void VariantGroup::Describe(Fields& f) {
    f("groupName", groupName);
    f("variants", variants);
    f("defaultAssets", defaultAssets);
}

VariantInfo* VariantGroup::GetVariant(std::string_view variantName) {
    const auto found = std::ranges::find(variants, variantName, &VariantInfo::variantName);
    return found == variants.end() ? nullptr : &*found;
}

VariantInfo* VariantGroup::GetEnabledVariant() {
    const auto found = std::ranges::find_if(variants, &VariantInfo::isEnable);
    return found == variants.end() ? nullptr : &*found;
}

void VariantGroup::EnableVariant(std::string_view variantName) {
    // Each flag is rewritten, so a name that no variant has would switch the whole group off.
    // EnableGroupVariant asks Contains first for that reason.
    for (VariantInfo& variant : variants) variant.isEnable = variant.variantName == variantName;
}

void VariantGroup::AddAssetBundleVariant(const std::string& assetbundle, const std::string& variant) {
    if (!Contains(variant)) variants.push_back({.variantName = variant});
    // Looked up only now, because the push_back may have moved the variants.
    AddMissing(GetVariant(variant)->assetBundleNames, {assetbundle});
}

void ProjectVariantGroups::Describe(Fields& f) { f("data", data); }

VariantGroup* ProjectVariantGroups::GetGroup(std::string_view variantName) {
    const auto found = std::ranges::find_if(data, [&](VariantGroup& group) { return group.Contains(variantName); });
    return found == data.end() ? nullptr : &*found;
}

void ProjectVariantGroups::EnableGroupVariant(std::string_view variantName) {
    for (VariantGroup& group : data) {
        if (group.Contains(variantName)) group.EnableVariant(variantName);
    }
}

bool ProjectVariantGroups::IsEnabledVariant(std::string_view variantName) {
    VariantGroup* group = GetGroup(variantName);
    // An unknown name and a group with nothing enabled both end as null here, and so answer false.
    const VariantInfo* enabled = group ? group->GetEnabledVariant() : nullptr;
    return enabled && enabled->variantName == variantName;
}

bool ProjectVariantGroups::CheckAssetBundleEnabled(const AssetBundleInfo& info) const {
    for (const VariantGroup& group : data) {
        for (const VariantInfo& variant : group.variants) {
            if (variant.isEnable && Lists(variant.assetBundleNames, info.assetBundleName)) return true;
        }
    }
    // Also the answer for a bundle that no variant lists, not just for one of a disabled variant.
    return false;
}

OrderedMap<std::string, VariantGroup*> ProjectVariantGroups::ToAssetVariantDictionary() {
    OrderedMap<std::string, VariantGroup*> groups;
    for (VariantGroup& group : data) {
        for (const VariantInfo& variant : group.variants) {
            // Disabled variants are indexed too, so that each copy leads to its group: with
            // ui/google/btn in a variant and ui/btn in the defaults, both keys give the same
            // group.
            for (const std::string& asset : variant.assets) groups[asset] = &group;
        }
        for (const std::string& asset : group.defaultAssets) groups[asset] = &group;
    }
    groups.Erase("");
    return groups;
}

void ProjectVariantGroups::FillAsset(const std::string& name, const std::string& asset) {
    for (VariantGroup& group : data) {
        for (VariantInfo& variant : group.variants) {
            // Nothing is checked for duplicates: the same pair given twice lists the asset twice.
            if (Lists(variant.assetBundleNames, name)) variant.assets.push_back(asset);
        }
    }
}

}  // namespace lk
