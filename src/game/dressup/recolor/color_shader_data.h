// The parameters of a recolouring shader, as the colour-tuning scene passes them around.
#pragma once

#include "engine/core/math.h"

namespace lk {

enum class ColorShaderType { None, LinearGradientHSL, TransparentCastShadowShiny };

struct ColorShaderData {
    float LightUpRatio = 0.5f;
    // Hues are in degrees.
    int Hue = 0;
    float Saturation = 1, Brightness = 1;
    int HueGradientA = 180, HueGradientB = 180;
    float AlphaCutoff = 0.5f;
    float Smoothness = 0, SmoothnessScale = 0, Metallic = 0;
    Color BaseColor;
    ColorShaderType ShaderType = ColorShaderType::LinearGradientHSL;
    bool IsValid = false;

    ColorShaderData() = default;
    // Everything else is zero.
    ColorShaderData(float lightUpRatio, int hue, float saturation, float brightness, int hueGradientA, int hueGradientB,
                    ColorShaderType shaderType)
        : LightUpRatio(lightUpRatio),
          Hue(hue),
          Saturation(saturation),
          Brightness(brightness),
          HueGradientA(hueGradientA),
          HueGradientB(hueGradientB),
          AlphaCutoff(0),
          BaseColor{0, 0, 0, 0},
          ShaderType(shaderType) {}

    // Those seven values, with the defaults for everything else.
    ColorShaderData Clone() const {
        ColorShaderData copy(LightUpRatio, Hue, Saturation, Brightness, HueGradientA, HueGradientB, ShaderType);
        copy.AlphaCutoff = ColorShaderData().AlphaCutoff;
        copy.BaseColor = Color();
        return copy;
    }
};

}  // namespace lk
