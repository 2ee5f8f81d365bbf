// A particle effect: any number of emitters on one node.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/particle_emitter.h"

namespace lk {

// Particles face the camera and are measured in canvas units on the screen, whatever the node's turn, scale and
// distance, so that an effect looks the same in the world and under a canvas. They move with the node, and the cameras
// that see its parent draw them. Each is a function of its age alone, so an effect that nobody draws costs next to
// nothing.
class ParticleSystem : public Drawable {
public:
    std::vector<ParticleEmitter> emitters;
    // Plays whenever it is switched on.
    bool autoPlay = true;
    // Multiplies the colour of every particle.
    Color color;
    // Multiplies all lengths.
    float scale = 1;
    // Nearer meshes hide it.
    bool depthTest = false;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnAnimate() override;
    void Draw(DrawList& list, const Camera& camera) override;
    bool IsSeenBy(const Camera& camera) const override;

    // From the start; an effect that loops and is already emitting just goes on.
    void Play();
    // Emits no more; the living particles live on.
    void Stop();
    // Stops, and removes the living particles too.
    void Clear() { mPlayed = false; }
    // It emits, or some particle may still live.
    bool IsPlaying() const;
    bool IsStopped() const { return !IsPlaying(); }

private:
    bool mPlayed = false;
    // Seconds since Play.
    double mTime = 0;
    double mStopTime = 0;
    std::uint64_t mSeed = 0;
};

}  // namespace lk
