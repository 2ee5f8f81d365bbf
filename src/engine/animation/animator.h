// Plays clips on the nodes below it: those of a model, and cut-out clips that the template writes itself.
#pragma once

#include "engine/animation/cutout_clip.h"
#include "engine/animation/pose.h"
#include "engine/core/event.h"
#include "engine/render/model_asset.h"

namespace lk {

// Each clip is a state under its own name, played once, and under that name plus "Loop", looping. Each layer plays
// one state; the upper layer overrides, by its weight, the nodes that its clip has keys for.
class Animator : public Component {
public:
    static constexpr int kLayerCount = 2;

    Asset<ModelAsset> model;
    // Stored as `clips`.
    OrderedMap<std::string, CutoutClip> cutoutClips;
    // What layer 0 plays at first, and again after its node has been switched off.
    std::string defaultState;
    // What layer 0 goes on to when a clip has played once, unless that clip is among `holds`. Without it, the last pose
    // stays.
    std::string idleState;
    std::vector<std::string> holds;
    // Seconds over which a model's clip takes over from the one before.
    float crossFade = 0.12f;
    float speed = 1;

    // With the clip's name, whenever a clip or a lap of it ends; after the clip's own events.
    Event<const std::string&> OnComplete;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnAnimate() override;

    const std::vector<Asset<AnimationClip>>& Clips() const { return mClips; }
    bool HasState(std::string_view state, int layer = 0) const;
    // Starts it anew, that share of the way in. False, and nothing changes, when there is no such state.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // "" while the layer plays nothing. A clip's name never has the "Loop" of its state.
    std::string CurrentState(int layer = 0) const;
    std::string CurrentClipName(int layer = 0) const;

    // Layer 0 starts at 1, the other at 0. A layer without weight sends no events.
    float LayerWeight(int layer) const { return mLayers.at(layer).weight; }
    // Over so many seconds, at an even pace; at once without them.
    void SetLayerWeight(int layer, float weight, float seconds = 0);
    // A layer that only holds a pose under the others, whose clips' ends no one is waiting for.
    void SetLayerSilent(int layer, bool isSilent) { mLayers.at(layer).isSilent = isSilent; }

    // A model's bones are moved only when they are about to be drawn. Call this before reading where they are.
    void ApplyPose();
    // Of every model whose pose has changed since it was last applied, without walking the scenes to find them.
    static void ApplyChangedPoses();

private:
    struct Playback {
        const AnimationClip* clip = nullptr;
        bool loops = false;
        double time = 0;
        // Nothing at `time` has fired yet.
        bool fresh = true;
        bool ended = false;

        float ClipTime() const;
    };
    struct Layer {
        std::string state;
        Playback now, before;
        // From 0 to 1, as `now` takes over from `before`.
        float fade = 1;
        float weight = 0;
        // Where `weight` is going, and how far it moves a second.
        float aim = 0, pace = 0;
        bool isSilent = false;
        // Tells that an event's handler has started something else.
        int plays = 0;
    };

    std::optional<Playback> FindState(std::string_view state) const;
    void Advance(int index);
    bool FireEvents(const Layer& layer, double from, double to);
    void MarkPoseStale();

    std::vector<Asset<AnimationClip>> mClips;
    std::array<Layer, kLayerCount> mLayers{Layer{.weight = 1, .aim = 1}};
    Pose mPose;
    bool mIsBound = false;
    // While it is set, the animator is listed among the changed ones.
    bool mPoseIsStale = false;
};

}  // namespace lk
