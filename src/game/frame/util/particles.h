// Loading and playing particle effects. With `autoDestroy` an effect removes itself once all its systems have stopped.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class ParticleSystem;

class ParticleAutoDestruction : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::vector<Ref<ParticleSystem>> mSystems;
};

namespace GameUtil {

// At a position in the world.
Ref<Node> PlayParticleFromResource(std::string_view path, Ref<Node> parent, Vec3 position, float scale,
                                   SortingLayer layer, int order, bool autoDestroy = true);
// At a position in the parent's space.
Ref<Node> PlayParticleFromResourceNew(std::string_view path, Ref<Node> parent, Vec3 localPosition, float scale,
                                      SortingLayer layer, int order, bool autoDestroy = true);
// These keep the blueprint's own sorting.
Ref<Node> PlayParticleFromResourceNew(std::string_view path, Ref<Node> parent, Vec3 localPosition = {},
                                      bool autoDestroy = true);
Ref<Node> PlayParticleFromResource2(std::string_view path, Ref<Node> parent, std::optional<Vec3> position = {},
                                    bool autoDestroy = true);

// Loads without playing, and answers the first system.
Ref<ParticleSystem> PlayLoadedParticle(std::string_view path, Ref<Node> parent, bool autoDestroy,
                                       std::string name = "");
// Replays the effect that an earlier call left under the parent, or else loads it.
Ref<ParticleSystem> PlayParticleOrLoad(std::string_view path, Ref<Node> parent, std::string particleName = "",
                                       bool destroy = false);
void PlayAllParticles(Ref<Node> node);

}  // namespace GameUtil
}  // namespace lk
