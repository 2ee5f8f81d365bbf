/*
 * Finds shaders by name and reads out of their source the values that uniforms take when a
 * material leaves them unset.
 */
#include "engine/render/shader.h"

#include "engine/core/strings.h"

namespace lk {

Asset<Shader> Shader::Decode(const AssetFile& file) { return std::make_shared<Shader>(file.Key(), file.Read()); }

Asset<Shader> Shader::Find(std::string_view name) {
    // The built-in names are compared first, so a file of the same name in Shaders/ is not reached
    // from here.
    if (name == Unlit()->name) return Unlit();
    if (name == Toon()->name) return Toon();
    return Resources::Resolve<Shader>("Shaders/" + std::string(name));
}

const Asset<Shader>& Shader::Unlit() {
    static const auto unlit = std::make_shared<Shader>("unlit", "vec4 Surface() { return Base(); }");
    return unlit;
}

const Asset<Shader>& Shader::Toon() {
    static const auto toon =
        std::make_shared<Shader>("toon", "vec4 Surface() { vec4 base = Base(); return vec4(Lit(base.rgb), base.a); }");
    return toon;
}

OrderedMap<std::string, Vec4> Shader::Defaults() const {
    OrderedMap<std::string, Vec4> defaults;
    for (const std::string& line : Strings::Split(source, "\n")) {
        // uniform, type, name;, //, =, value
        const std::vector<std::string> words = Strings::SplitNonEmpty(line, " ");
        // Words are split at spaces alone, so the value must be one word, and a uniform without a
        // spaced comment after it is passed over.
        if (words.size() < 6 || words[0] != "uniform" || words[4] != "=") continue;
        const auto color = Color::Parse(words[5]);
        // A value that is no colour fills all four components, so 0.5 becomes (0.5, 0.5, 0.5,
        // 0.5); what is no number either becomes 0.
        defaults[std::string(Strings::WithoutSuffix(words[2], ";"))] =
            color ? color->AsVec4() : Vec4(Strings::ParseFloat(words[5]).value_or(0));
    }
    return defaults;
}

void FieldCodec<Asset<Shader>>::Read(Asset<Shader>& shader, const FieldReader& in) {
    shader = in.IsNull() ? nullptr : Shader::Find(in.Text());
    if (!shader && !in.IsNull()) in.Fail("toon, unlit or the name of a file in Shaders/");
}

}  // namespace lk
