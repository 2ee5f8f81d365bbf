// A clip: keyed movements of nodes, and events along the way.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lk {

struct AnimationEvent {
    // Seconds into the clip. One at exactly the clip's length fires too, on every lap.
    float time = 0;
    // Sent to the animator's node with Node::Send.
    std::string message;
};

struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Opacity, Active };

    // A path from the animator's node, or the name of a descendant.
    std::string node;
    Property property = Property::Position;
    // Its values add to the node's own placement, or multiply its scale, instead of replacing it.
    bool relative = false;
    // It jumps from key to key.
    bool steps = false;
    // Ascending, with one value each; a rotation is a quaternion as (x, y, z, w).
    std::vector<float> times;
    std::vector<Vec4> values;

    Vec4 Sample(float time) const;
    static Vec4 Mix(Property property, Vec4 from, Vec4 to, float t);
};

struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 0;
    // Loops under its plain name too.
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    // May be added to at run time; a model's clips, and so their events, are shared by all its animators.
    std::vector<AnimationEvent> events;
};

}  // namespace lk
