/*
 * Keeps a shader's parameters by name and reads materials from files or from fields inside other
 * data. Numbers and vectors share one table, colours read from data have their own, and the main
 * texture is held apart from the other textures. The getters for numbers and colours go through
 * FindVector, and the setters through SetVector.
 */
#include "engine/render/material.h"

#include <nlohmann/json.hpp>

namespace lk {

namespace {

bool IsMainTexture(std::string_view parameter) { return parameter == Material::kBaseMap || parameter == "_MainTex"; }

}  // namespace

Asset<Material> Material::Decode(const AssetFile& file) {
    const Asset<Material> material = Create();
    material->name = file.Name();
    ReadDataAsset(file, Fields::Of(*material));
    return material;
}

Asset<Material> Material::Create(Asset<Shader> shader) {
    auto material = std::make_shared<Material>();
    material->shader = std::move(shader);
    return material;
}

void Material::Describe(Fields& f) {
    f("name", name);
    f("shader", shader);
    f("texture", mMainTexture);
    f("blend", blend);
    f("twoSided", twoSided);
    f("outline", outline);
    f("values", mValues);
    f("colors", mColors);
    f("textures", mTextures);
}

// A float is the x of a vector; SetFloat fills all four components with the same number.
float Material::GetFloat(std::string_view parameter, float fallback) const {
    return FindVector(parameter).value_or(Vec4(fallback)).x;
}

// A parameter that is not set reads as opaque white, which changes nothing when multiplied.
Color Material::GetColor(std::string_view parameter) const {
    const Vec4 value = FindVector(parameter).value_or(Vec4(1));
    return {value.r, value.g, value.b, value.a};
}

// mValues comes first, so what SetVector writes hides a colour of the same name that was read from
// data.
std::optional<Vec4> Material::FindVector(std::string_view parameter) const {
    if (const Vec4* value = mValues.Find(parameter)) return *value;
    if (const Color* color = mColors.Find(parameter)) return color->AsVec4();
    return std::nullopt;
}

void Material::SetVector(std::string_view parameter, Vec4 value) { mValues[std::string(parameter)] = value; }

// Both names of the main texture lead to the same member, so what is set under one is found under
// the other.
Asset<Texture> Material::GetTexture(std::string_view parameter) const {
    return IsMainTexture(parameter) ? mMainTexture : mTextures.ValueOr(parameter);
}

void Material::SetTexture(std::string_view parameter, Asset<Texture> texture) {
    (IsMainTexture(parameter) ? mMainTexture : mTextures[std::string(parameter)]) = std::move(texture);
}

void FieldCodec<Asset<Material>>::Read(Asset<Material>& material, const FieldReader& in) {
    if (in.IsNull()) {
        // An object is a material written in place, and gets an instance of its own. One with the
        // key "en" is left to Text(), like a plain string, and then resolved as a path.
        material = nullptr;
    } else if (in.Value().is_object() && !in.Value().contains("en")) {
        material = Material::Create();
        in.ReadInto(Fields::Of(*material));
    } else {
        material = Resources::Resolve<Material>(in.Text());
        if (!material) in.Fail("the path of a Material");
    }
}

}  // namespace lk
