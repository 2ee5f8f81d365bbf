// Notes tuned colours down, to be copied into the hair table by hand.
#pragma once

#include "game/dressup/recolor/color_shader.h"

namespace lk {

struct ColorShader::EditorTool {
    static std::string BuildCSVData(std::string_view itemKey, ColorShaderType shaderType, std::string_view property);
    // Appends to "color.csv" in the persistent folder.
    static void SaveCSV(const std::string& line);
};

}  // namespace lk
