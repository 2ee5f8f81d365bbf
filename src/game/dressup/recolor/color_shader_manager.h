// The registry of the recolouring shaders. It is made on first use and lives for the whole run.
#pragma once

#include "engine/render/shader.h"
#include "engine/scene/node.h"
#include "game/dressup/recolor/color_shader_data.h"

namespace lk {

struct ShaderRef {
    ColorShaderType shaderType = ColorShaderType::None;
    Asset<Shader> shader;

    void Describe(Fields& f);
};

class ColorShaderManager : public Component {
public:
    static constexpr const char* BlueprintPath = "Blueprints/ColorShaderManager";

    static Ref<ColorShaderManager> GetInstance();
    // Null when the list has none of that type.
    Asset<Shader> GetShader(ColorShaderType type) const;
    // Null also when the registry could not be made, which is a fault already.
    static Asset<Shader> FindShader(ColorShaderType type);

    void Describe(Fields& f) override;

private:
    static inline Ref<ColorShaderManager> instance;
    std::vector<ShaderRef> colorShaderList;
};

}  // namespace lk
