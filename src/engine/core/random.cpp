#include "engine/core/random.h"

namespace lk {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t z = mState += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

float RandomStream::Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

}  // namespace lk
