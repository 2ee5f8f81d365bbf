// Finds the curves of the folder "AnimationCurves" by name.
#pragma once

#include "engine/core/strings.h"
#include "foundation/helpers/animation_curve_asset.h"

namespace lk::TweenCurveUtils {

// By name in lower case, as the store knows them.
inline const OrderedMap<std::string, Asset<AnimationCurveAsset>>& CurveAssets() {
    static OrderedMap<std::string, Asset<AnimationCurveAsset>> cached;
    if (!cached.empty()) return cached;
    for (const AssetFile& file : Resources::ListStore("AnimationCurves"))
        cached[file.Name()] = Resources::Decode<AnimationCurveAsset>(file);
    return cached;
}

inline Asset<AnimationCurveAsset> Get(std::string_view name) { return CurveAssets().ValueOr(Strings::ToLower(name)); }

inline std::optional<Curve> GetCurve(std::string_view name) {
    const auto asset = Get(name);
    return asset ? std::optional(asset->curve) : std::nullopt;
}

}  // namespace lk::TweenCurveUtils
