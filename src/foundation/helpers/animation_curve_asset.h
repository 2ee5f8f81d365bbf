// A curve as a data asset, such as those under AnimationCurves/ that serve as eases.
#pragma once

#include "engine/resource/resources.h"
#include "engine/scene/fields.h"

namespace lk {

struct AnimationCurveAsset {
    Curve curve;

    void Describe(Fields& f) { f("curve", curve); }

    // A missing asset gives the straight line from (0, 0) to (1, 1).
    static Curve ToCurve(const Asset<AnimationCurveAsset>& asset) {
        return asset ? asset->curve : Curve::Linear(0, 0, 1, 1);
    }
    static Asset<AnimationCurveAsset> FromCurve(Curve curve) {
        return std::make_shared<AnimationCurveAsset>(AnimationCurveAsset{std::move(curve)});
    }
};

}  // namespace lk
