#include "game/restaurant/simulation/views/white_light_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/restaurant/simulation/views/effects.h"

namespace lk {

namespace {

// Pulses a second.
constexpr float kShinyFreq = 3;

// Every shader can shine, so an object keeps its look; it only needs a material that is its own.
Asset<Material> OwnMaterialOf(Ref<Node> object) {
    if (const auto renderer = object->Get<ObjectRenderer>()) return renderer->OwnMaterial();
    if (const auto image = object->Get<Image>()) {
        return image->material = image->material ? image->material->Copy() : Material::Create();
    }
    const auto mesh = object->GetInChildren<MeshRenderer>();
    return mesh ? mesh->OwnMaterial() : nullptr;
}

void SetShine(Ref<Node> object, float frequency, Color tint) {
    const Asset<Material> material = OwnMaterialOf(object);
    if (!material) return;
    material->SetFloat(WhiteLightManager::ShinyFreq, frequency);
    if (tint != WhiteLightManager::kNoTint) material->SetColor(WhiteLightManager::BaseColor, tint);
}

std::string FlashId(Ref<Node> object) { return std::to_string(object->InstanceId()) + "[ShowWhiteLight]"; }

void EndFlash(Ref<Node> object) { SetShine(object, 0, WhiteLightManager::OriColor); }

}  // namespace

void WhiteLightManager::AddObjectToMap(const HighlightKey& key, Ref<Node> object, const std::string& modelTexture) {
    if (!object) return;
    std::vector<Ref<Node>>& objects = mWhiteLight[key.text];
    if (std::ranges::count(objects, object) > 0) return;
    objects.push_back(object);
    SwapMaterial(object, modelTexture);
}

// The object shines through a material of its own, at rest. A model that is given its texture here is cut out
// sharply where the texture is not opaque, and seen from the front only.
void WhiteLightManager::SwapMaterial(Ref<Node> object, const std::string& modelTexture) {
    const Asset<Material> material = OwnMaterialOf(object);
    if (!material) return;
    material->SetColor(BaseColor, OriColor);
    material->SetFloat(ShinyFreq, 0);
    const bool isModel = !object->Get<SpriteRenderer>() && !object->Get<Image>();
    if (!isModel || modelTexture.empty()) return;
    ShowModelTexture(object, modelTexture);
    material->SetFloat(Surface, 0);
    material->SetFloat(Cull, 2);
    material->twoSided = false;
    material->SetFloat(AlphaClip, 1);
    material->SetFloat(Cutoff, 0.96f);
}

void WhiteLightManager::ShowWhiteLight(const HighlightKey& key, float seconds, Color tint) {
    const auto found = mWhiteLight.find(key.text);
    if (found == mWhiteLight.end()) return;
    for (const Ref<Node> object : found->second) {
        if (!object) continue;
        Tweens::Kill(FlashId(object));
        SetShine(object, kShinyFreq, tint);
        Tweens::Sequence().Wait(seconds).Call({object, [object] { EndFlash(object); }}).SetId(FlashId(object));
    }
}

void WhiteLightManager::ResetAllObjectToInitStatus() {
    for (const auto& [key, objects] : mWhiteLight) {
        for (const Ref<Node> object : objects) {
            if (!object) continue;
            Tweens::Kill(FlashId(object));
            EndFlash(object);
        }
    }
}

}  // namespace lk
