/*
 * Gives the node's mesh a material of its own and writes the tuning values into it. SwitchShader
 * makes the material on first use and puts it on the renderer; SetMaterialData stores the values
 * and passes them on to that material. The two share savedShaderType, so their order matters.
 */
#include "game/dressup/recolor/color_shader.h"

#include "engine/render/mesh_renderer.h"
#include "game/dressup/recolor/color_shader_manager.h"

namespace lk {

LK_COMPONENT(ColorShader);

void ColorShader::Describe(Fields& f) {
    f("lightUpRatio", mData.LightUpRatio);
    f("hue", mData.Hue);
    f("saturation", mData.Saturation);
    f("brightness", mData.Brightness);
    f("hueGradientA", mData.HueGradientA);
    f("hueGradientB", mData.HueGradientB);
    f("savedShaderType", savedShaderType);
    f("alphaCutoff", mData.AlphaCutoff);
    f("baseColor", mData.BaseColor);
    f("itemKey", itemKey);
}

void ColorShader::SetMaterialData(const Asset<Material>& material, const ColorShaderData& data) {
    if (!material) return;
    material->SetFloat("_Boost", data.LightUpRatio);
    material->SetFloat("_Hue", static_cast<float>(data.Hue));
    material->SetFloat("_GradientA", static_cast<float>(data.HueGradientA));
    material->SetFloat("_GradientB", static_cast<float>(data.HueGradientB));
    material->SetFloat("_Saturation", data.Saturation);
    material->SetFloat("_Brightness", data.Brightness);
    material->SetFloat("_Cutoff", data.AlphaCutoff);
    material->SetColor(Material::kBaseColor, data.BaseColor);
}

void ColorShader::SetMaterialData(const ColorShaderData& data) {
    mData = data;
    savedShaderType = data.ShaderType;
    // Before the first switch there is no material, so the values are only kept in mData.
    SetMaterialData(mMaterial, mData);
}

void ColorShader::SwitchShader(ColorShaderType type) {
    if (type == ColorShaderType::None || type == savedShaderType) return;
    savedShaderType = type;
    const Asset<Shader> shader = ColorShaderManager::FindShader(type);
    if (!shader) return;

    if (!mMaterial) mMaterial = Material::Create();
    mMaterial->shader = shader;
    if (!mRenderer) {
        mRenderer = node->Get<MeshRenderer>();
        if (!mRenderer) return;
        // Raised once, when the renderer is first found. It must come before the assignment below,
        // which replaces the material that the listener is to hear of.
        OnRendererFound(mRenderer->SharedMaterial());
    }
    mRenderer->materials = {mMaterial};
}

void ColorShader::InitWithShaderData(const ColorShaderData& data) {
    // The switch must come first: SetMaterialData notes the type as current, after which
    // SwitchShader would return early. The switch also makes the material that the values go into.
    SwitchShader(data.ShaderType);
    SetMaterialData(data);
}

}  // namespace lk
