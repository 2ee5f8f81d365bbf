// A material is a shader with values for its named parameters. Every shader understands these:
//
//     _BaseMap    a mesh's texture; "_MainTex" is another name for it
//     _BaseColor  multiplies the colour
//     _ShinyFreq  above 0, the surface pulses white so many times a second
//     _AlphaClip  above 0, as Blend::Cutout
//     _Cutoff     the alpha below which a cutout has holes
#pragma once

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace lk {

enum class Blend { Opaque, Cutout, Alpha, Additive };

class Material {
public:
    static constexpr std::string_view kExtension = ".material";
    static Asset<Material> Decode(const AssetFile& file);
    static Asset<Material> Create(Asset<Shader> shader = Shader::Unlit());

    // A loaded material is shared by all who use it; change a copy.
    Asset<Material> Copy() const { return std::make_shared<Material>(*this); }

    std::string name;
    // Unlit when null.
    Asset<Shader> shader;
    // Flat things are always blended; only Additive makes a difference to them.
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    // The width of a mesh's outline, in the mesh's own units.
    float outline = 0;

    void Describe(Fields& f);
    bool operator==(const Material&) const = default;

    float GetFloat(std::string_view parameter, float fallback = 0) const;
    void SetFloat(std::string_view parameter, float value) { SetVector(parameter, Vec4(value)); }
    Color GetColor(std::string_view parameter) const;
    void SetColor(std::string_view parameter, Color value) { SetVector(parameter, value.AsVec4()); }
    std::optional<Vec4> FindVector(std::string_view parameter) const;
    void SetVector(std::string_view parameter, Vec4 value);
    Asset<Texture> GetTexture(std::string_view parameter) const;
    void SetTexture(std::string_view parameter, Asset<Texture> texture);

    Asset<Texture> MainTexture() const { return GetTexture(kBaseMap); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture(kBaseMap, std::move(texture)); }

    bool IsCutout() const { return blend == Blend::Cutout || GetFloat("_AlphaClip") > 0; }
    bool IsOpaque() const { return blend == Blend::Opaque || IsCutout(); }

    static constexpr std::string_view kBaseMap = "_BaseMap";
    static constexpr std::string_view kBaseColor = "_BaseColor";

private:
    Asset<Texture> mMainTexture;
    OrderedMap<std::string, Vec4> mValues;
    OrderedMap<std::string, Color> mColors;
    OrderedMap<std::string, Asset<Texture>> mTextures;
};

// Stored as a path, or in place with the fields of a material.
template <>
struct FieldCodec<Asset<Material>> {
    static void Read(Asset<Material>& material, const FieldReader& in);
};

}  // namespace lk
