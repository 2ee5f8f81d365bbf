/*
 * Loads effect blueprints, places and sorts them, and starts their systems. The
 * PlayParticleFromResource variants share LoadEffect, which logs a missing path and may attach
 * ParticleAutoDestruction; they then set the placement and hand the node to PlayAllParticles.
 * PlayParticleOrLoad serves effects that are kept: it looks for the earlier copy by name and plays
 * that again.
 */
#include "game/frame/util/particles.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

// The systems are gathered once, so one added later is not waited for.
void ParticleAutoDestruction::OnStart() { mSystems = node->GetAllInChildren<ParticleSystem>(); }

void ParticleAutoDestruction::OnUpdate() {
    // A system that is already gone counts as stopped, and an effect without systems is removed at
    // the first update, since all_of holds for an empty list.
    if (std::ranges::all_of(mSystems, [](Ref<ParticleSystem> each) { return !each || each->IsStopped(); }))
        node->Destroy();
}

namespace GameUtil {

namespace {

Ref<Node> LoadEffect(std::string_view path, Ref<Node> parent, bool autoDestroy) {
    const Ref<Node> effect = InstantiateDump(path, parent);
    if (!effect) {
        Log::Error("Particle not found: [{}]", path);
    } else if (autoDestroy) {
        effect->Add<ParticleAutoDestruction>();
    }
    return effect;
}

Ref<Node> LoadSortedEffect(std::string_view path, Ref<Node> parent, float scale, SortingLayer layer, int order,
                           bool autoDestroy) {
    const Ref<Node> effect = LoadEffect(path, parent, autoDestroy);
    if (effect) effect->SetLocalScale(scale);
    SetRendererOrderAndLayerRecursive(effect, layer, order);
    return effect;
}

// Activates first, so that the systems of a blueprint stored inactive are awake when they are told
// to play.
Ref<Node> Launch(Ref<Node> effect) {
    effect->SetActive(true);
    PlayAllParticles(effect);
    return effect;
}

}  // namespace

Ref<Node> PlayParticleFromResource(std::string_view path, Ref<Node> parent, Vec3 position, float scale,
                                   SortingLayer layer, int order, bool autoDestroy) {
    const Ref<Node> effect = LoadSortedEffect(path, parent, scale, layer, order, autoDestroy);
    if (!effect) return {};
    effect->SetPosition(position);
    // Played first and then made active: only what is active already plays.
    PlayAllParticles(effect);
    effect->SetActive(true);
    return effect;
}

Ref<Node> PlayParticleFromResourceNew(std::string_view path, Ref<Node> parent, Vec3 localPosition, float scale,
                                      SortingLayer layer, int order, bool autoDestroy) {
    const Ref<Node> effect = LoadSortedEffect(path, parent, scale, layer, order, autoDestroy);
    if (!effect) return {};
    effect->SetLocalPosition(localPosition);
    return Launch(effect);
}

// Without a parent nothing is loaded, and nothing is logged either.
Ref<Node> PlayParticleFromResourceNew(std::string_view path, Ref<Node> parent, Vec3 localPosition, bool autoDestroy) {
    const Ref<Node> effect = parent ? LoadEffect(path, parent, autoDestroy) : nullptr;
    if (!effect) return {};
    effect->SetLocalPosition(localPosition);
    return Launch(effect);
}

// Leaves the active flag as the blueprint has it; without a position the effect stays at the
// parent's origin.
Ref<Node> PlayParticleFromResource2(std::string_view path, Ref<Node> parent, std::optional<Vec3> position,
                                    bool autoDestroy) {
    const Ref<Node> effect = LoadEffect(path, parent, autoDestroy);
    if (!effect) return {};
    if (position) effect->SetPosition(*position);
    effect->SetLocalScale(1);
    PlayAllParticles(effect);
    return effect;
}

Ref<ParticleSystem> PlayLoadedParticle(std::string_view path, Ref<Node> parent, bool autoDestroy, std::string name) {
    const Ref<Node> effect = InstantiateDumpByResourcesNew(path, parent);
    if (!effect) return {};
    if (!name.empty()) effect->name = std::move(name);
    if (autoDestroy) effect->Add<ParticleAutoDestruction>();
    return effect->GetInChildren<ParticleSystem>();
}

Ref<ParticleSystem> PlayParticleOrLoad(std::string_view path, Ref<Node> parent, std::string particleName,
                                       bool destroy) {
    // The same path hashes to the same name within a run, which lets the next call find this
    // effect.
    if (particleName.empty()) particleName = fmt::format("p{}", std::hash<std::string_view>()(path));
    Ref<ParticleSystem> system;
    if (const Ref<Node> earlier = Show(particleName, parent)) {
        system = earlier->GetInChildren<ParticleSystem>(Search::All);
    } else {
        system = PlayLoadedParticle(path, parent, destroy);
        // The name that Show looks for in the next call. With `destroy` set the node may be gone
        // by then, and the effect is loaded anew.
        if (system) system->node->name = particleName;
    }
    if (system) system->Play();
    return system;
}

void PlayAllParticles(Ref<Node> node) {
    if (!node) return;
    for (const Ref<ParticleSystem> system : node->GetAllInChildren<ParticleSystem>()) system->Play();
}

}  // namespace GameUtil
}  // namespace lk
