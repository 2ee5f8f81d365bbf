// One kind of particle of an effect: when they are born, and how they move and look over their lives.
#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace lk {

struct Particle {
    const Sprite* sprite = nullptr;
    Vec2 position;
    Vec2 size;
    // Degrees.
    float turn = 0;
    Color color;
};

// Lengths are canvas units, times are seconds, and angles are degrees counter-clockwise.
struct ParticleEmitter {
    // Each particle draws a value of its own between the two. One number stands for both.
    using Range = Vec2;

    // Each particle takes one of each.
    std::vector<Asset<Sprite>> sprites;
    std::vector<Color> colors;
    // From 0, paint, to 1, light that is added to what lies behind.
    float glow = 0;

    // `count` particles are born evenly over `duration`, after `delay`; a loop does so again and again.
    int count = 1;
    float duration = 0;
    float delay = 0;
    bool loop = false;
    // A loop starts as if it had long been running.
    bool prewarm = false;
    Range life{1};

    // They are born in a box of the size `area` around `at`, and then `radius` away in their direction.
    Vec2 at{0}, area{0};
    Range radius{0};
    // 0 is up. The particles of one round share the range out evenly.
    Range direction{0, 360};
    Range speed{0};
    // The share of its speed that a particle loses in a second, as an exponent.
    float drag = 0;
    Vec2 gravity{0};
    // How far it wanders to each side, and how many times a second.
    Vec2 wander{0};
    float wanderRate = 0.5f;

    Range size{50};
    Range turn{0}, spin{0};
    // Its top points the way in which it set out.
    bool aligned = false;
    // Turns over about its own upright axis so many times a second, like a leaf or a wing.
    float flutter = 0;
    // Factors over its life, which runs from 0 to 1. Without keys the size stays, and the alpha fades in and out.
    Curve sizeOverLife, alphaOverLife;

    void Describe(Fields& f);

    bool Repeats() const { return loop && duration > 0; }
    // When its last particle is gone at the latest, if none is born after `stopTime`.
    double EndTime(double stopTime) const;
    // Visits the particles that live at `time`, the oldest first.
    void ForEachAlive(double time, double stopTime, std::uint64_t seed,
                      const std::function<void(const Particle&)>& visit) const;
};

// With `like: PATH` it starts as a copy of that data asset, and its other fields override.
template <>
struct FieldCodec<ParticleEmitter> {
    static void Read(ParticleEmitter& emitter, const FieldReader& in);
};

}  // namespace lk
