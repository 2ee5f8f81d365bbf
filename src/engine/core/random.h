// The one random source of the game's logic: the same seed and taps give the same game.
#pragma once

#include <cstdint>

namespace lk {

// A small generator whose numbers are the same on every platform. Effects that only decorate (particles) keep one of
// their own, so that changing a picture never changes a game.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : mState(seed) {}

    std::uint64_t Next();
    // From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    // In [0, 1).
    float Value();

private:
    std::uint64_t mState;
};

namespace Random {

RandomStream& Stream();
inline void Seed(std::uint64_t seed) { Stream() = RandomStream(seed); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }
inline float Value() { return Stream().Value(); }

// The list must not be empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

}  // namespace Random
}  // namespace lk
