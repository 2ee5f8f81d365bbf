// Measures what AudioDevice::OpenCapture has recorded.
#pragma once

#include <cmath>

#include "engine/audio/audio_device.h"

namespace lk {

// The root mean square since the last call. The first tick is left out, because the mixer eases into a new volume.
inline float TakeLoudness() {
    constexpr size_t kSettling = 1600;
    const std::vector<float> samples = AudioDevice::TakeCaptured();
    double sum = 0;
    for (size_t i = kSettling; i < samples.size(); ++i) sum += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size() - kSettling)));
}

inline constexpr float kAudible = 0.01f, kSilent = 0.0001f;

}  // namespace lk
