// Hair and skin are painted in greys and coloured by a shader; shoes take ready-made materials. The hair table says
// how.
#include <fmt/core.h>

#include "assets/resources_manager.h"
#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "game/dressup/model.h"
#include "game/dressup/recolor/color_shader_manager.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/page/p_base.h"
#include "game/frame/util/values.h"

namespace lk {

using namespace DressCategory;

namespace {

bool IsInRestaurant() { return PBase::s_curRunGameNumber == PageNumber::P001; }

// A type that does not parse counts as None, for which Recolor resets the base colour.
ColorShaderType TypeOf(const HairConfig& row) {
    return ParseEnum<ColorShaderType>(row.type).value_or(ColorShaderType::None);
}

void UseShader(Material& material, ColorShaderType type) { material.shader = ColorShaderManager::FindShader(type); }

// A doubled underscore ends one property and begins the name of the next, which keeps its own
// underscore: "_A:0.2__B:0.7" becomes "_A:0.2#_B:0.7" and sets _A to 0.2 and _B to 0.7.
void SetProperties(Material& material, const std::string& properties) {
    for (const std::string& piece : Strings::SplitNonEmpty(Strings::Replace(properties, "__", "#_"), "#")) {
        const std::vector<std::string> pair = Strings::Split(piece, ":");
        // A piece that is not a name and a number around one colon is skipped, and the material
        // keeps the value it had.
        if (const auto value = pair.size() == 2 ? Strings::ParseFloat(pair[1]) : std::nullopt) {
            material.SetFloat(pair[0], *value);
        }
    }
}

// The table's two hues suit an icon; hair shows a narrower range close up, and a wider one from afar.
void AdaptGradient(Material& material, std::string_view category) {
    // Both hues are read before either is written, because each new end of a hair gradient is
    // worked out from the two old ones. Close up, 0.2 and 0.6 become 0.2 + 0.15 * 0.4 = 0.26 and
    // 0.6 - 0.6 * 0.4 = 0.36.
    const float a = material.GetFloat("_GradientA");
    const float b = material.GetFloat("_GradientB");
    if (IsHair(category)) {
        material.SetFloat("_GradientA", Lerp(a, b, IsInRestaurant() ? -1.5f : 0.15f));
        material.SetFloat("_GradientB", Lerp(b, a, 0.6f));
    } else if (category == kShoes) {
        material.SetFloat("_GradientA", b);
    }
}

// The shader comes first, then the table's properties, then AdaptGradient, which reads the hues
// that SetProperties has just written. Types other than LinearGradientHSL stop early and use
// neither the property text nor the colour of the row.
void Recolor(Material& material, const HairConfig& row) {
    const ColorShaderType type = TypeOf(row);
    UseShader(material, type);
    if (type == ColorShaderType::None) material.SetColor(Material::kBaseColor, Color());
    if (type != ColorShaderType::LinearGradientHSL) return;

    SetProperties(material, row.property);
    AdaptGradient(material, GameUtil::CategoryOf(row.key));
    material.SetColor(Material::kBaseColor, Color::Parse(row.color).value_or(Color()));
}

void MakeCutout(Material& material) {
    UseShader(material, ColorShaderType::TransparentCastShadowShiny);
    material.blend = Blend::Cutout;
    material.twoSided = false;
    material.SetFloat("_Cutoff", 0.96f);
}

// Runs of shoes share one material.
std::string ShoesMaterialBase(int number, size_t order) {
    if (number < 1 || number > 23) return "";
    if (number <= 3) return fmt::format("pr_dress{:02}", number);
    if (number <= 7) return "pr_shoes04";
    if (number <= 11) return "pr_shoes08";
    if (number <= 15) return "pr_shoes15";
    if (number <= 18 || number == 23) return "pr_shoes16";
    // Numbers 19 to 22 get this far. 19 has its own material past the first slot; otherwise it
    // shares pr_shoes23 with the rest.
    return number == 19 && order != 0 ? "pr_shoes19" : "pr_shoes23";
}

}  // namespace

// Puts a copied material into the one slot that it recolours, so that whoever else uses the shared
// material keeps the old look. A missing slot is reported, and the list comes back unchanged.
Model::Materials Model::ChangeColor(Materials materials, const std::string& key, size_t matIndex, bool isTransparent) {
    if (matIndex >= materials.size() || !materials[matIndex]) {
        Faults::Report(fmt::format("{} has no material {} to recolour", key, matIndex));
        return materials;
    }
    const Asset<Material> copy = materials[matIndex] = materials[matIndex]->Copy();
    // A row in the table decides first, even in the restaurant; the cutout is for keys without
    // one.
    if (const HairConfig* row = HairConfigByte::Tem(key)) {
        Recolor(*copy, *row);
    } else if (IsInRestaurant() && !isTransparent) {
        MakeCutout(*copy);
    }
    return materials;
}

std::optional<Model::Materials> Model::ChangeShoesColor(size_t count, const std::string& key) {
    const HairConfig* row = HairConfigByte::Tem(key);
    if (!row) return std::nullopt;

    Materials materials;
    for (size_t order = 0; order < count; ++order) {
        const std::string name = GetShoesMaterialName(row->blueprintName, order, TypeOf(*row));
        if (auto material = ResourcesManager::Load<Material>("Entities/Character/Materials/" + name)) {
            materials.push_back(std::move(material));
        }
    }
    return materials;
}

// Joins base, slot and number: with the gradient shader, number 5 gives pr_shoes04_5 for the first
// slot and pr_shoes04_a_5 for the second. Number 19 in slot 1 is plain pr_shoes19_a.
std::string Model::GetShoesMaterialName(std::string_view blueprintName, size_t order, ColorShaderType type) {
    const int number = ModelNumberIn(blueprintName);
    std::string name = ShoesMaterialBase(number, order) + (order == 0 ? "" : "_a");
    if (type == ColorShaderType::LinearGradientHSL && !(number == 19 && order == 1)) name += fmt::format("_{}", number);
    return name;
}

bool Model::IsTransparentObj(std::string_view category, int number) {
    const auto isAmong = [number](std::initializer_list<int> numbers) {
        return std::ranges::count(numbers, number) > 0;
    };
    return (category == kDress && isAmong({5, 9, 14, 19, 23})) || (category == kNeckdeco && isAmong({6, 11, 15, 17})) ||
           (category == kHair && number == 3);
}

}  // namespace lk
