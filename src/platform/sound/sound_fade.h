// A value on its way to another. It is not a tween, so that killing every tween at a page switch leaves it running.
#pragma once

#include "engine/core/math.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"

namespace lk {

struct SoundFade {
    float from = 0, to = 0;
    float seconds = 0;
    Ease ease = Ease::Linear;
    // Negative during a delay.
    float elapsed = 0;
    // The sound stops when the fade is done.
    bool thenStop = false;

    float Value() const { return seconds > 0 ? Lerp(from, to, Evaluate(ease, Clamp01(elapsed / seconds))) : to; }
    bool IsDone() const { return elapsed >= seconds; }
    float Advance() {
        elapsed += Time::kDelta;
        return Value();
    }
};

}  // namespace lk
