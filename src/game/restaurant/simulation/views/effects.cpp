/*
 * Places objects, plays effects and puts late-loading pictures on nodes. The pictures wait on a
 * promise, so a caller may go on while an asset loads. The callbacks that paint name their node as
 * owner.
 */
#include "game/restaurant/simulation/views/effects.h"

#include <fmt/core.h>

#include "assets/dynamic/dynamic_asset_data.h"
#include "assets/resources_manager.h"
#include "engine/render/mesh_renderer.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

void TakePlaceOf(Ref<Node> object, Ref<Node> placeholder) {
    object->SetLocalPosition(placeholder->LocalPosition());
    object->SetLocalRotation(placeholder->LocalRotation());
    object->SetLocalScale(placeholder->LocalScale());
}

Ref<Node> CreateInPlaceOf(const std::string& blueprint, Ref<Node> placeholder) {
    // Made under the placeholder's parent, because TakePlaceOf copies local values. The
    // placeholder itself is left in the scene.
    const Ref<Node> object = GameUtil::InstantiateDump(blueprint, placeholder->Parent());
    TakePlaceOf(object, placeholder);
    return object;
}

Ref<Node> PlayEffect(std::string_view name, Ref<Node> anchor, Vec3 at) {
    const std::string path = fmt::format("Particles/Partical_Blueprint/P001_Chef/{}.blueprint", name);
    return GameUtil::PlayParticleFromResourceNew(path, anchor, at, true);
}

Ref<Node> Celebrate(std::string_view name, Ref<Node> anchor, std::string_view sound) {
    const Ref<Node> effect = PlayEffect(name, anchor);
    if (effect) Common::PlaySoundEffect(sound);
    return effect;
}

void WhenSheetLoaded(const std::string& sheet, Action then) {
    // The promise is given no owner, so `then` has to carry its own, as ShowStationSprite does
    // with its target.
    GameUtil::LoadDynamicAssetDataPromise(sheet + "_dynamic.asset").Then({kNoOwner, then});
}

void ShowStationSprite(Ref<Node> target, std::string sprite) {
    // The callback may run after the caller has returned, so it holds copies of target and sprite.
    WhenSheetLoaded(kStationSheet,
                    {target, [=] { GameUtil::SetDynamicSprite(target, kStationSheet, sprite, true, true); }});
}

void ShowModelTexture(Ref<Node> model, const std::string& texture) {
    const auto paint = [model](const Asset<Texture>& loaded) {
        // A material of its own keeps the texture off other models. The model needs a MeshRenderer
        // for this.
        model->GetInChildren<MeshRenderer>()->OwnMaterial()->SetMainTexture(loaded);
    };
    ResourcesManager::LoadPromise<Texture>(texture).Then({model, paint});
}

}  // namespace lk
