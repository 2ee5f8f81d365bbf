/*
 * Finds recolouring shaders by type in a list that is filled in on a blueprint. FindShader goes
 * through GetInstance, which instantiates the blueprint when there is no registry yet and keeps it
 * across scenes.
 */
#include "game/dressup/recolor/color_shader_manager.h"

#include <fmt/core.h>

#include "assets/resources_manager.h"
#include "engine/core/faults.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(ColorShaderManager);

void ShaderRef::Describe(Fields& f) {
    f("shaderType", shaderType);
    f("shader", shader);
}

void ColorShaderManager::Describe(Fields& f) { f("colorShaderList", colorShaderList); }

Ref<ColorShaderManager> ColorShaderManager::GetInstance() {
    if (instance) return instance;
    if (const Asset<Blueprint> blueprint = ResourcesManager::Load<Blueprint>(BlueprintPath)) {
        const Ref<Node> made = blueprint->Instantiate();
        // A failed attempt leaves `instance` null, so the next call tries again.
        instance = made->Get<ColorShaderManager>();
        if (instance) {
            made->KeepAcrossScenes();
        } else {
            Faults::Report(fmt::format("{} has no ColorShaderManager", BlueprintPath));
            // Without the component the new node is of no use, and each further attempt would add
            // another to the scene.
            made->DestroyNow();
        }
    }
    return instance;
}

Asset<Shader> ColorShaderManager::FindShader(ColorShaderType type) {
    const Ref<ColorShaderManager> registry = GetInstance();
    return registry ? registry->GetShader(type) : nullptr;
}

Asset<Shader> ColorShaderManager::GetShader(ColorShaderType type) const {
    // If a type is listed twice, the first entry wins.
    const auto found = std::ranges::find(colorShaderList, type, &ShaderRef::shaderType);
    return found == colorShaderList.end() ? nullptr : found->shader;
}

}  // namespace lk
