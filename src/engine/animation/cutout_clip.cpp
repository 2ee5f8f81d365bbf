/*
 * Turns the curves of a template into an ordinary AnimationClip that the animator can play like a
 * model's. Sampled goes through the pieces and makes up to five tracks for each, and AddTrack
 * fills a track with a value for every tick. The tracks are relative, so Pose puts position, turn
 * and scale on top of the node's rest, while opacity and active replace it.
 */
#include "engine/animation/cutout_clip.h"

#include "engine/time/time.h"

namespace lk {

namespace {

using Property = AnimationTrack::Property;

// A factor without keys is 1, so it leaves the product as it is.
float FactorAt(const Curve& curve, float time) { return curve.keys.empty() ? 1 : curve.Evaluate(time); }

// Adds a track with a key for each tick, if any of its curves has keys.
void AddTrack(AnimationClip& clip, const std::string& node, Property property,
              std::initializer_list<const Curve*> curves, const std::function<Vec4(float)>& valueAt) {
    // Without a track the clip leaves this property alone, free for other clips to move.
    if (std::ranges::all_of(curves, [](const Curve* curve) { return curve->keys.empty(); })) return;
    float duration = 0;
    for (const Curve* curve : curves) duration = std::max(duration, curve->Duration());

    AnimationTrack& track = clip.tracks.emplace_back(AnimationTrack{node, property, true});
    // The last key is cut to the duration: one of 2.5 ticks gives keys at 0, 1, 2 and 2.5 ticks. A
    // duration of 0 still gives one key.
    for (int tick = 0; track.times.empty() || track.times.back() < duration; ++tick) {
        track.times.push_back(std::min(static_cast<float>(tick) * Time::kDelta, duration));
        track.values.push_back(valueAt(track.times.back()));
    }
    clip.length = std::max(clip.length, duration);
}

}  // namespace

void CutoutClip::Piece::Describe(Fields& f) {
    f("x", x);
    f("y", y);
    f("turn", turn);
    f("scale", scale);
    f("scaleX", scaleX);
    f("scaleY", scaleY);
    f("alpha", alpha);
    f("active", active);
}

void CutoutClip::Describe(Fields& f) {
    f("loop", loop);
    f("length", length);
    f("pieces", pieces);
}

AnimationClip CutoutClip::Sampled(std::string name) const {
    AnimationClip clip{.name = std::move(name), .length = length, .loops = loop};
    for (const auto& [node, p] : pieces) {
        AddTrack(clip, node, Property::Position, {&p.x, &p.y},
                 [&](float t) { return Vec4(p.x.Evaluate(t), p.y.Evaluate(t), 0, 0); });
        AddTrack(clip, node, Property::Rotation, {&p.turn}, [&](float t) {
            // Sampling the degrees each tick keeps a full turn. Its two ends alone are the same
            // rotation, and a blend between them would stand still.
            const Quat turn = Euler(0, 0, p.turn.Evaluate(t));
            return Vec4(turn.x, turn.y, turn.z, turn.w);
        });
        AddTrack(clip, node, Property::Scale, {&p.scale, &p.scaleX, &p.scaleY}, [&](float t) {
            // A scale of 2 with a scaleX of 0.5 gives 1 across and 2 in height.
            return Vec4(FactorAt(p.scaleX, t), FactorAt(p.scaleY, t), 1, 1) * FactorAt(p.scale, t);
        });
        AddTrack(clip, node, Property::Opacity, {&p.alpha}, [&](float t) { return Vec4(p.alpha.Evaluate(t)); });
        AddTrack(clip, node, Property::Active, {&p.active}, [&](float t) { return Vec4(p.active.Evaluate(t)); });
    }
    return clip;
}

}  // namespace lk
