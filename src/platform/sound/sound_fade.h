// A value on its way to another. It is not a tween, so that killing every tween at a page switch leaves it running.
#pragma once

#include <optional>
#include <utility>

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

    // Moves `value` on by one tick and clears a fade that is done. True when the sound is to stop now.
    static bool Drive(std::optional<SoundFade>& fade, float& value) {
        if (!fade) return false;
        fade->elapsed += Time::kDelta;
        value = fade->Value();
        return fade->elapsed >= fade->seconds && std::exchange(fade, {})->thenStop;
    }
};

}  // namespace lk
