/*
 * Mixes clips in a list of values, one for each animated property of a node, and writes to the
 * nodes at the end. Bind fills the list of channels and records their rest values; after that,
 * each pose goes through Reset, one or more calls of Mix, and Apply. Clips that move the same
 * property of the same node share a channel, which is what lets layers and fades blend. All clips
 * must be bound before Reset, because it sizes the values to the channels.
 */
#include "engine/animation/pose.h"

#include "engine/core/faults.h"
#include "engine/render/fadeable.h"

namespace lk {

namespace {

using Property = AnimationTrack::Property;

Fadeable* FadeableOf(const Node& node) {
    for (Component* component : node.ComponentsView()) {
        if (auto* fadeable = dynamic_cast<Fadeable*>(component)) return fadeable;
    }
    return nullptr;
}

// Positions count from the anchors, so that a clip survives a change of the layout.
Vec4 Read(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return {node.AnchoredPosition(), node.LocalPosition().z, 0};
        case Property::Rotation: return AsVec4(node.LocalRotation());
        case Property::Scale: return {node.LocalScale(), 0};
        // A node without a Fadeable reads as fully opaque, and Write then leaves it alone.
        case Property::Opacity: return Vec4(FadeableOf(node) ? FadeableOf(node)->Alpha() : 1);
        case Property::Active: return Vec4(node.IsActiveSelf());
    }
}

void Write(Node& node, Property property, Vec4 value) {
    switch (property) {
        case Property::Position:
            node.SetLocalPosition(value);
            // Comes second: the local position is set for its z, and the x and y, which count from
            // the anchors, must be put right after it.
            node.SetAnchoredPosition(value);
            break;
        case Property::Rotation: node.SetLocalRotation(AsQuat(value)); break;
        case Property::Scale: node.SetLocalScale(Vec3(value)); break;
        case Property::Opacity:
            if (Fadeable* fadeable = FadeableOf(node)) fadeable->SetAlpha(Clamp01(value.x));
            break;
        // Blends give values between 0 and 1, so in an even fade from off to on the node switches
        // just past halfway.
        case Property::Active: node.SetActive(value.x > 0.5f); break;
    }
}

Vec4 OnTopOf(Vec4 rest, Property property, Vec4 value) {
    switch (property) {
        case Property::Position: return rest + value;
        // The rest comes first, so the clip's turn is about the node's own axes as they lie at
        // rest.
        case Property::Rotation: return AsVec4(AsQuat(rest) * AsQuat(value));
        case Property::Scale: return rest * value;
        default: return value;
    }
}

}  // namespace

// Bind a clip once. A second call would append its channels again, and Mix would run past the end
// of the clip's tracks.
void Pose::Bind(Node& root, const AnimationClip& clip) {
    std::vector<size_t>& channels = mBindings[&clip];
    for (const AnimationTrack& track : clip.tracks) {
        Ref<Node> node = root.Find(track.node);
        if (!node) node = root.FindDeep(track.node);
        // A template may drop nodes of a model, but a clip of its own that names none is a slip.
        if (!node && track.relative) Faults::Report(root.name + ": clip " + clip.name + ": no node " + track.node);

        // A track whose node was not found gets a channel too, so that the clip's channels and
        // tracks keep the same indices.
        const auto found = std::ranges::find_if(mChannels, [&](const Channel& channel) {
            return channel.property == track.property && channel.node == node;
        });
        // For a new channel this is the index it is about to get. It must be taken before
        // push_back, which may invalidate `found`.
        channels.push_back(found - mChannels.begin());
        if (found == mChannels.end())
            mChannels.push_back({node, track.property, node ? Read(*node, track.property) : Vec4(1)});
    }
}

void Pose::Reset() {
    mValues.resize(mChannels.size());
    std::ranges::transform(mChannels, mValues.begin(), &Channel::rest);
}

void Pose::Mix(const AnimationClip& clip, float time, float weight) {
    const std::vector<size_t>& channels = mBindings[&clip];
    for (size_t i = 0; i < channels.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        Vec4 value = track.Sample(time);
        // Counts from the rest and not from the value mixed so far, so a relative clip on an upper
        // layer does not add to the one below.
        if (track.relative) value = OnTopOf(mChannels[channels[i]].rest, track.property, value);
        Vec4& mixed = mValues[channels[i]];
        // At a weight of 0.25, a value of 0 moves to 2 when the clip says 8.
        mixed = weight >= 1 ? value : AnimationTrack::Mix(track.property, mixed, value, weight);
    }
}

void Pose::Mix(const std::vector<Vec4>& other, float weight) {
    for (size_t i = 0; i < mValues.size(); ++i)
        mValues[i] = AnimationTrack::Mix(mChannels[i].property, mValues[i], other[i], weight);
}

void Pose::Apply() const {
    for (size_t i = 0; i < mValues.size(); ++i) {
        if (mChannels[i].node) Write(*mChannels[i].node, mChannels[i].property, mValues[i]);
    }
}

}  // namespace lk
