// A shader gives a surface its colour. It is a fragment of GLSL that defines `vec4 Surface()`; docs/content.md says
// what it can use. The same shader serves meshes, sprites and the interface.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/fields.h"

namespace lk {

class Shader {
public:
    static constexpr std::string_view kExtension = ".glsl";
    static Asset<Shader> Decode(const AssetFile& file);

    // "unlit" and "toon" are built in; any other name is the content "Shaders/" + name. Null when there is none.
    static Asset<Shader> Find(std::string_view name);
    static const Asset<Shader>& Unlit();
    static const Asset<Shader>& Toon();

    Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {}

    const std::string name;
    const std::string source;

    // Its uniforms' values for materials that leave them unset, from lines like `uniform float _Boost;  // = 0.5`.
    OrderedMap<std::string, Vec4> Defaults() const;
};

// Stored by name.
template <>
struct FieldCodec<Asset<Shader>> {
    static void Read(Asset<Shader>& shader, const FieldReader& in);
};

}  // namespace lk
