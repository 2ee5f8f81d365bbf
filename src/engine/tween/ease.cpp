/*
 * Turns progress into eased progress, and time into a value on a keyed curve. Only the In form of
 * each family is written out; Evaluate gets Out and InOut by mirroring and halving it. That relies
 * on the enumeration keeping its groups of three in the order of Family.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace lk {

namespace {

// In the order of the enumeration, which lists In, Out and InOut for each.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    const auto arc = [&](float middle, float floor) {
        return kSteepness * (t - middle / kSpan) * (t - middle / kSpan) + floor;
    };
    // Four parabolas that meet at height 1; the second, for example, dips to 0.75 at t = 1.5 /
    // 2.75.
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    // Pins both ends exactly; the Expo formula alone would start at 2^-10 instead of 0.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return -std::exp2(10 * (t - 1)) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (ease == Ease::Linear) return t;
    // OutQuad is 5, so index is 4: family 1 is Quad and remainder 1 is Out.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        // InOutQuad at 0.75 takes EaseIn(0.5) = 0.25 and gives 1 - 0.125 = 0.875.
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
    // Keys at the same time get flat slopes instead of a division by zero.
    const float slope = time1 > time0 ? (value1 - value0) / (time1 - time0) : 0;
    return {{{time0, value0, slope, slope}, {time1, value1, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the span below is above zero even when
    // two keys share a time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    const Key &a = after[-1], &b = *after;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // Cubic Hermite blend. Slopes are per unit of time, so they are scaled by the span to fit t,
    // which runs from 0 to 1.
    return rest * rest * ((1 + 2 * t) * a.value + t * span * a.outSlope) +
           t * t * ((3 - 2 * t) * b.value - rest * span * b.inSlope);
}

}  // namespace lk
