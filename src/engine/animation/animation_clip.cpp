/*
 * Finds the keys on either side of a time and blends their values; before the first key and after
 * the last, the nearest value holds.
 */
#include "engine/animation/animation_clip.h"

namespace lk {

Vec4 AnimationTrack::Sample(float time) const {
    const size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return values.front();
    if (next == times.size() || steps) return values[next - 1];
    // With keys at 1 s and 3 s, a time of 1.5 s gives a share of 0.25.
    return Mix(property, values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

Vec4 AnimationTrack::Mix(Property property, Vec4 from, Vec4 to, float t) {
    if (property != Property::Rotation) return glm::mix(from, to, t);
    // A quaternion and its negative are the same rotation, so flipping one makes the blend take
    // the shorter way round.
    return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace lk
