/*
 * Lets a developer tune the colours of one material live. OnRendererFound delivers the material to
 * Add, the sliders write into `panel`, and OnUpdate copies the panel to the material in each
 * update, changing the shader only when the chosen type changes. Init reaches the panel through
 * sInstance, so it has no effect until OnCreate has run. A button hands the present values to the
 * CSV tool.
 */
#include "devtools/colors/color_shader_controller.h"

#include <fmt/core.h>
#include <imgui.h>

#include "devtools/colors/editor_tool.h"
#include "devtools/gui_overlay.h"
#include "game/dressup/recolor/color_shader_manager.h"

namespace lk {

LK_COMPONENT(ColorShaderController);

namespace {

constexpr int kFullTurn = 360;
constexpr float kMostBrightness = 2;

void ChooseShader(ColorShaderType& chosen) {
    using enum ColorShaderType;
    // EndCombo may be called only after a BeginCombo that returned true, hence the early return
    // while the list is closed.
    if (!ImGui::BeginCombo("savedShaderType", std::string(EnumName(chosen)).c_str())) return;
    for (const ColorShaderType type : {None, LinearGradientHSL, TransparentCastShadowShiny}) {
        if (ImGui::Selectable(std::string(EnumName(type)).c_str(), type == chosen)) chosen = type;
    }
    ImGui::EndCombo();
}

}  // namespace

void ColorShaderController::Describe(Fields& f) {
    f("lightUpRatio", panel.LightUpRatio);
    f("hue", panel.Hue);
    f("saturation", panel.Saturation);
    f("brightness", panel.Brightness);
    f("hueGradientA", panel.HueGradientA);
    f("hueGradientB", panel.HueGradientB);
    f("alphaCutoff", panel.AlphaCutoff);
    f("baseColor", panel.BaseColor);
    f("savedShaderType", panel.ShaderType);
}

void ColorShaderController::OnCreate() {
    // The controller created last is the one that Init fills.
    sInstance = this;
    ColorShader::OnRendererFound = {this, &ColorShaderController::Add};
    AddGuiOverlay(node, {this, &ColorShaderController::DrawPanel});
}

void ColorShaderController::Init(const ColorShaderData& data) {
    // The order of the two tests matters: without a controller the exchange is not reached, so a
    // call that comes too early does not use up the single chance. After the first that succeeds,
    // later data is ignored and the slider values stay.
    if (sInstance && !std::exchange(_init, true)) sInstance->panel = data;
}

void ColorShaderController::Add(Asset<Material> material) {
    // A null is ignored, so the last real material remains the one being tuned.
    if (material) _colorShaderMaterial = std::move(material);
}

void ColorShaderController::OnUpdate() {
    if (panel.ShaderType != ColorShaderType::None) ColorShader::SetMaterialData(_colorShaderMaterial, panel);
    // Called for None as well, so that a change to None is noticed and remembered.
    SwitchShader(panel.ShaderType, _colorShaderMaterial, false);
}

// A material keeps its texture from one shader to the next, so there is none to put back.
void ColorShaderController::SwitchShader(ColorShaderType type, const Asset<Material>& material, bool isForceChange) {
    // The exchange stands first so that the type is recorded even when the change is forced. Going
    // from None to LinearGradientHSL passes once; in the next update both types are equal and the
    // look-up is skipped.
    if (std::exchange(_preShaderType, type) == type && !isForceChange) return;
    const Asset<Shader> shader = ColorShaderManager::FindShader(type);
    if (shader && material) material->shader = shader;
}

void ColorShaderController::ResetShaderType() {
    panel.ShaderType = ColorShaderType::LinearGradientHSL;
    // Forgetting the former type makes the next OnUpdate see a change, so the shader is assigned
    // again even if LinearGradientHSL was already in use.
    _preShaderType = ColorShaderType::None;
}

void ColorShaderController::DrawPanel() {
    ImGui::SetNextWindowPos({0, 0});
    // A height of 0 lets ImGui fit the window to its content.
    ImGui::SetNextWindowSize({ImGui::GetIO().DisplaySize.x, 0});
    // ImGui takes the window's identity from "###" onwards, so it stays the same window when
    // another cloth changes the title.
    const std::string title = (itemKey.empty() ? "Choose a cloth" : itemKey) + "###colors";
    if (ImGui::Begin(title.c_str(), nullptr, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove)) {
        ChooseShader(panel.ShaderType);
        ImGui::SliderInt("hueGradientA", &panel.HueGradientA, 0, kFullTurn);
        ImGui::SliderInt("hueGradientB", &panel.HueGradientB, 0, kFullTurn);
        ImGui::SliderInt("hue", &panel.Hue, 0, kFullTurn);
        ImGui::SliderFloat("saturation", &panel.Saturation, 0, 1);
        ImGui::SliderFloat("brightness", &panel.Brightness, 0, kMostBrightness);
        ImGui::SliderFloat("lightUpRatio", &panel.LightUpRatio, 0, 1);
        ImGui::SliderFloat("alphaCutoff", &panel.AlphaCutoff, 0, 1);
        // ImGui reads and writes four floats from this address, so the channels of BaseColor must
        // lie one after another, beginning with r.
        ImGui::ColorEdit4("baseColor", &panel.BaseColor.r);
        if (ImGui::Button("Append to color.csv")) {
            using Tool = ColorShader::EditorTool;
            Tool::SaveCSV(Tool::BuildCSVData(itemKey, panel.ShaderType, Property()));
        }
    }
    // Unlike EndCombo, End is due even when Begin returned false.
    ImGui::End();
}

// In the form of the hair table's column of that name.
std::string ColorShaderController::Property() const {
    // A boost of 0.5, hue 120, saturation 1, brightness 1.25 and gradients 0 and 360 give
    // "_Boost:0.50__Hue:120__Saturation:1.00__Brightness:1.25__GradientA:0__GradientB:360".
    // AlphaCutoff and BaseColor are not part of the text.
    return fmt::format("_Boost:{:.2f}__Hue:{}__Saturation:{:.2f}__Brightness:{:.2f}__GradientA:{}__GradientB:{}",
                       panel.LightUpRatio, panel.Hue, panel.Saturation, panel.Brightness, panel.HueGradientA,
                       panel.HueGradientB);
}

}  // namespace lk
