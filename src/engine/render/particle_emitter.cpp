/*
 * Computes the particles of an emitter at a given time without storing any. ForEachAlive works out
 * which birth numbers can still be alive, and ParticleAt rebuilds each one from its number, its
 * age and the seed. The same seed must therefore be passed on every call of one run, or the
 * particles would jump between frames.
 */
#include "engine/render/particle_emitter.h"

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace lk {

LK_DATA_ASSET(ParticleEmitter);

namespace {

Vec2 Towards(float degrees) { return {-std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// The alpha is full from 0.12 to 0.65 of the life; at 0.06 and at 0.825 it is half.
float FadeInAndOut(float progress) {
    constexpr float kIn = 0.12f, kOut = 0.35f;
    return std::min({progress / kIn, (1 - progress) / kOut, 1.0f});
}

// The particle that is born as the `number`th, `age` seconds later; none when its life is over.
std::optional<Particle> ParticleAt(const ParticleEmitter& e, std::int64_t number, float age, std::uint64_t seed) {
    // The draws below form one sequence per particle, so whether a draw happens may depend on the
    // emitter but not on the age. An added draw changes the values of all later ones.
    RandomStream random(RandomStream(seed ^ static_cast<std::uint64_t>(number)).Next());
    const auto draw = [&](ParticleEmitter::Range range) { return Lerp(range.x, range.y, random.Value()); };
    const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
    const auto wave = [&](float rate) {
        return std::sin(2 * kPi * (age * rate * draw({0.8f, 1.2f}) + random.Value()));
    };

    const float progress = age / draw(e.life);
    // Written as a negation so that a life of 0 at age 0, which gives NaN, also counts as over.
    if (!(progress < 1)) return std::nullopt;

    // Steps of the golden ratio spread any run of particles evenly, which chance does not.
    const double start = RandomStream(seed).Value();
    // A burst instead gives each particle its own slice of the range: number 1 of 4 gets a share
    // from 0.3125 to 0.4375.
    const double share = e.duration > 0 ? start + 0.6180339887 * static_cast<double>(number)
                                        : (static_cast<double>(number) + draw({0.25f, 0.75f})) / e.count;
    const float direction = Lerp(e.direction.x, e.direction.y, static_cast<float>(share - std::floor(share)));
    // The way that a unit of speed, and a unit of acceleration, have carried it against the drag.
    const float coasted = e.drag > 0 ? (1 - std::exp(-e.drag * age)) / e.drag : age;
    // Both formulas divide by the drag, so zero takes the plain ones. With a drag of 1 at age 2,
    // `coasted` is about 0.86 and `fallen` about 1.14, against 2 and 2 without.
    const float fallen = e.drag > 0 ? (age - coasted) / e.drag : age * age / 2;

    Particle particle{.sprite = pick(e.sprites).get()};
    if (!particle.sprite) return std::nullopt;
    particle.position = e.at + e.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} + e.gravity * fallen;
    particle.position += Towards(direction) * draw(e.radius);
    particle.position += Towards(direction) * (draw(e.speed) * coasted);
    // The sway grows over the first half second, since its random phase would otherwise shift the
    // particle at birth.
    particle.position += e.wander * Vec2{wave(e.wanderRate), wave(e.wanderRate)} * std::min(age * 2, 1.0f);

    const Vec2 shape = particle.sprite->rect.Size();
    // The size applies to the longer side: a 200 by 100 sprite at size 50 becomes 50 by 25.
    particle.size = shape / std::max(shape.x, shape.y) * draw(e.size);
    if (!e.sizeOverLife.keys.empty()) particle.size *= e.sizeOverLife.Evaluate(progress);
    // The absolute sine peaks twice in a cycle, hence half the rate.
    if (e.flutter > 0) particle.size.x *= Lerp(0.25f, 1, std::abs(wave(e.flutter / 2)));
    particle.turn = draw(e.turn) + (e.aligned ? direction : 0);
    particle.turn += draw(e.spin) * age;

    if (!e.colors.empty()) particle.color = pick(e.colors);
    particle.color.a *= e.alphaOverLife.keys.empty() ? FadeInAndOut(progress) : e.alphaOverLife.Evaluate(progress);
    return particle;
}

}  // namespace

void ParticleEmitter::Describe(Fields& f) {
    f("sprites", sprites);
    f("colors", colors);
    f("glow", glow);
    f("count", count);
    f("duration", duration);
    f("delay", delay);
    f("loop", loop);
    f("prewarm", prewarm);
    f("life", life);
    f("at", at);
    f("area", area);
    f("radius", radius);
    f("direction", direction);
    f("speed", speed);
    f("drag", drag);
    f("gravity", gravity);
    f("wander", wander);
    f("wanderRate", wanderRate);
    f("size", size);
    f("turn", turn);
    f("spin", spin);
    f("aligned", aligned);
    f("flutter", flutter);
    f("sizeOverLife", sizeOverLife);
    f("alphaOverLife", alphaOverLife);
}

double ParticleEmitter::EndTime(double stopTime) const {
    // With delay 1, duration 2 and a longest life of 3 this is 6, or 4.5 when stopped at 1.5. A
    // repeating emitter that is never stopped gives infinity.
    return (Repeats() ? stopTime : std::min<double>(stopTime, delay + duration)) + std::max(life.x, life.y);
}

void ParticleEmitter::ForEachAlive(double time, double stopTime, std::uint64_t seed,
                                   const std::function<void(const Particle&)>& visit) const {
    const double now = time - delay, lastBirth = std::min(time, stopTime) - delay;
    if (count <= 0 || sprites.empty() || lastBirth < 0) return;

    const double interval = static_cast<double>(duration) / count;
    std::int64_t first = 0, last = count - 1;
    if (interval > 0) {
        // Skips births too old to be alive. At 5 seconds, with an interval of 0.25 and a longest
        // life of 1, a loop visits numbers 16 to 20.
        first = std::llround(std::ceil((now - std::max(life.x, life.y)) / interval));
        // Negative numbers are births before the start, which only a prewarmed loop has.
        if (!(loop && prewarm)) first = std::max<std::int64_t>(first, 0);
        const std::int64_t newest = std::llround(std::floor(lastBirth / interval));
        last = loop ? newest : std::min(last, newest);
    }
    for (std::int64_t number = first; number <= last; ++number) {
        const auto age = static_cast<float>(now - static_cast<double>(number) * interval);
        if (const auto particle = ParticleAt(*this, number, age, seed)) visit(*particle);
    }
}

void FieldCodec<ParticleEmitter>::Read(ParticleEmitter& emitter, const FieldReader& in) {
    // A copy, because `like` is removed before the remaining fields are read over the model's
    // values.
    Json own = in.Value();
    if (own.is_object() && own.contains("like")) {
        Asset<ParticleEmitter> model;
        FieldCodec<Asset<ParticleEmitter>>::Read(model, FieldReader(own["like"]));
        if (model) emitter = *model;
        own.erase("like");
    }
    FieldReader(own).ReadInto(Fields::Of(emitter));
}

}  // namespace lk
