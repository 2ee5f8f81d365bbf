// Finds the curves of the folder "AnimationCurves" by name.
#pragma once

#include "engine/core/strings.h"
#include "foundation/helpers/animation_curve_asset.h"

namespace lk::TweenCurveUtils {

// By name, spelled as their files are.
inline const OrderedMap<std::string, Asset<AnimationCurveAsset>>& CurveAssets() {
    static OrderedMap<std::string, Asset<AnimationCurveAsset>> cached;
    if (!cached.empty()) return cached;
    for (const AssetFile& file : Resources::ListStore("AnimationCurves"))
        cached[file.SpelledName()] = Resources::Decode<AnimationCurveAsset>(file);
    return cached;
}

// Letter for letter.
inline Asset<AnimationCurveAsset> Get(std::string_view name) { return CurveAssets().ValueOr(std::string(name)); }

inline std::optional<Curve> GetCurve(std::string_view name) {
    const auto asset = Get(name);
    return asset ? std::optional(asset->curve) : std::nullopt;
}

}  // namespace lk::TweenCurveUtils
