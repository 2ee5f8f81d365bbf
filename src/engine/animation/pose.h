// The animated properties of a subtree: clips are mixed here, and the result is then written to the nodes.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/node.h"

namespace lk {

class Pose {
public:
    // Finds the nodes that the clip moves. Where one is first found is its rest.
    void Bind(Node& root, const AnimationClip& clip);

    void Reset();
    // Moves the properties that a bound clip has keys for towards its values at `time`.
    void Mix(const AnimationClip& clip, float time, float weight);
    // Moves all properties towards those of another pose with the same clips bound.
    void Mix(const std::vector<Vec4>& other, float weight);
    const std::vector<Vec4>& Values() const { return mValues; }
    void Apply() const;

private:
    struct Channel {
        Ref<Node> node;
        AnimationTrack::Property property;
        Vec4 rest;
    };

    std::vector<Channel> mChannels;
    std::vector<Vec4> mValues;
    // The channel of each track of each clip.
    OrderedMap<const AnimationClip*, std::vector<size_t>> mBindings;
};

}  // namespace lk
