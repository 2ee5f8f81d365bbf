// Draws the mesh of its node with a recolouring material of its own, for tuning colours by hand.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/dressup/recolor/color_shader_data.h"

namespace lk {

class MeshRenderer;

class ColorShader : public Component {
public:
    // Among the developer tools.
    struct EditorTool;

    // Set by the tuning controller while there is one: hears the material that a mesh had before it was taken over.
    static inline Callback<Asset<Material>> OnRendererFound;

    std::string itemKey;

    // Does nothing for a null material.
    static void SetMaterialData(const Asset<Material>& material, const ColorShaderData& data);
    // Notes the data's shader type, but does not switch to it.
    void SetMaterialData(const ColorShaderData& data);
    // Does nothing for None, and for the type that it has.
    void SwitchShader(ColorShaderType type);
    void InitWithShaderData(const ColorShaderData& data);

    // Null until the first switch.
    const Asset<Material>& ShaderMaterial() const { return mMaterial; }

    void Describe(Fields& f) override;

private:
    ColorShaderData mData;
    ColorShaderType savedShaderType = ColorShaderType::None;
    Asset<Material> mMaterial;
    Ref<MeshRenderer> mRenderer;
};

}  // namespace lk
