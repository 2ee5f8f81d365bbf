/*
 * Runs a clock for a set of emitters and draws their living particles as quads on a plane that
 * faces the camera. Play resets the clock and picks a seed, OnAnimate advances the time, and Draw
 * asks the emitters anew for what is alive at that time.
 */
#include "engine/render/particle_system.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/quads.h"
#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(ParticleSystem);

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Half of the screen's height, in canvas units.
constexpr float kHalfCanvas = 1200;

}  // namespace

void ParticleSystem::Describe(Fields& f) {
    Drawable::Describe(f);
    f("emitters", emitters);
    f("autoPlay", autoPlay);
    f("color", color);
    f("scale", scale);
    f("depthTest", depthTest);
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Play();
}

void ParticleSystem::OnAnimate() { mTime += Time::kDelta; }

void ParticleSystem::Play() {
    if (mPlayed && mStopTime == kNever && std::ranges::any_of(emitters, &ParticleEmitter::Repeats)) return;
    mPlayed = true;
    mTime = 0;
    mStopTime = kNever;
    // The id and the frame go into different bits, so effects started in the same frame still
    // differ.
    mSeed = static_cast<std::uint64_t>(InstanceId()) << 40 ^ static_cast<std::uint64_t>(Time::Frame()) << 16;
}

// The minimum keeps the first stop time, so a second call does not bring back births in between.
void ParticleSystem::Stop() { mStopTime = std::min(mStopTime, mTime); }

bool ParticleSystem::IsPlaying() const {
    return mPlayed &&
           std::ranges::any_of(emitters, [&](const ParticleEmitter& e) { return mTime < e.EndTime(mStopTime); });
}

bool ParticleSystem::IsSeenBy(const Camera& camera) const {
    return camera.layers.Has((node->Parent() ? node->Parent() : node)->layer);
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) {
    // The node's scale does not size the particles, but a height of zero still hides them.
    if (!IsPlaying() || node->WorldScale().y == 0) return;
    Vec3 onScreen = camera.WorldToScreen(node->Position());
    // Keeps the depth inside the clip planes, so that a node beyond them still shows its effect.
    onScreen.z = std::max(std::min(onScreen.z, camera.farClip - 1), camera.nearClip + 1);
    // World units per canvas unit at that depth: a half height of 6 gives 0.005 at scale 1.
    const float unit = scale * camera.HalfHeightAt(onScreen.z) / kHalfCanvas;
    const Mat4 plane = glm::translate(Mat4(1), camera.ScreenToWorld(onScreen)) *
                       glm::mat4_cast(camera.node->Rotation()) * glm::scale(Mat4(1), Vec3(unit));

    std::uint64_t seed = mSeed;
    for (const ParticleEmitter& emitter : emitters) {
        // Each emitter gets a seed of its own, or two with equal settings would put their
        // particles in the same places.
        emitter.ForEachAlive(mTime, mStopTime, seed += std::uint64_t{1} << 32, [&](const Particle& particle) {
            const Sprite& sprite = *particle.sprite;
            const Mat4 placement =
                glm::rotate(glm::translate(plane, {particle.position, 0}), glm::radians(particle.turn), {0, 0, 1});
            const Rect area = Rect::Between(-particle.size / 2.0f, particle.size / 2.0f);
            const Rect uv = Rect::Between(sprite.UvAt({0, 0}), sprite.UvAt(sprite.rect.Size()));
            list.AddQuads({.texture = sprite.texture.get(), .depthTest = depthTest, .glow = emitter.glow},
                          QuadOf(placement, area, uv, particle.color * color));
        });
    }
}

}  // namespace lk
