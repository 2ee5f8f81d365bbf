// The named eases, and keyframe curves.
#pragma once

#include <vector>

namespace lk {

class Fields;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

// A smooth curve through keys that ascend in time; flat before the first and after the last.
struct Curve {
    struct Key {
        float time = 0, value = 0;
        float inSlope = 0, outSlope = 0;
    };
    std::vector<Key> keys;

    static Curve Linear(float time0, float value0, float time1, float value1);
    // 0 without keys.
    float Evaluate(float time) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace lk
