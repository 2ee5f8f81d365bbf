// The colour-tuning scene's panel of parameters, which it writes every tick into the material that is being tuned.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "game/dressup/recolor/color_shader_data.h"

namespace lk {

class ColorShaderController : public Component {
public:
    // Empty outside the scene.
    static Ref<ColorShaderController> GetInstance() { return sInstance; }
    // Fills the panel. Only the first call after a Clear counts.
    static void Init(const ColorShaderData& data);
    static void Clear() { _init = false; }

    // What the panel shows. With the shader type None, no parameter is written.
    ColorShaderData panel;
    // The cloth that is being tuned, and its item key or "skin".
    Ref<Node> hair;
    std::string itemKey;

    // Makes it the material that is tuned, unless it is null.
    void Add(Asset<Material> material);
    // Unless forced, it does nothing for the type that was applied last.
    void SwitchShader(ColorShaderType type, const Asset<Material>& material, bool isForceChange);
    void ResetShaderType();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void DrawPanel();
    std::string Property() const;

    static inline Ref<ColorShaderController> sInstance;
    static inline bool _init = false;

    Asset<Material> _colorShaderMaterial;
    ColorShaderType _preShaderType = ColorShaderType::None;
};

}  // namespace lk
