// A curve as a data asset, such as those under AnimationCurves/ that serve as eases.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

struct AnimationCurveAsset {
    Curve curve;

    void Describe(Fields& f) { f("curve", curve); }
};

}  // namespace lk
