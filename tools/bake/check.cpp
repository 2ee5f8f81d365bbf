// Loads what was baked as the game will, in both languages, to find unknown fields and dangling references.
#include <nlohmann/json.hpp>

#include "bake/yaml.h"
#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace lk::bake {

namespace {

class BakedFiles : public AssetFile::Source {
public:
    explicit BakedFiles(const Bake& bake) {
        for (const auto& [path, bytes] : bake.files) mFiles[Strings::ToLower(path)] = &bytes;
    }
    bool Has(const std::string& key) const override { return mFiles.contains(key); }
    std::string Read(const std::string& key) const override { return *mFiles.at(key); }

private:
    std::map<std::string, const std::string*> mFiles;
};

// The mapping that starts on that line, among `node` and its descendants.
std::optional<YAML::Node> NodeAt(const YAML::Node& node, int line) {
    if (!node.IsMap()) return std::nullopt;
    if (node.Mark().line + 1 == line) return node;
    for (const YAML::Node& child : node["children"]) {
        if (const auto found = NodeAt(child, line)) return found;
    }
    return std::nullopt;
}

// A mistake opens with the keys that lead to it ("Image: color: expected…"); this follows them as far as they go.
int LineOfKeys(const YAML::Node& mapping, std::string_view mistake, int line) {
    if (!mapping.IsMap()) return line;
    for (const auto& member : mapping) {
        const std::string key = member.first.Scalar() + ": ";
        if (mistake.starts_with(key))
            return LineOfKeys(member.second, mistake.substr(key.size()), member.first.Mark().line + 1);
    }
    return line;
}

// `mistake` is "source:line: node: keys: what", where the line is the node's.
void ComplainOfNode(Bake& bake, const std::string& path, const std::string& mistake) {
    const size_t placeEnd = mistake.find(": ");
    const std::string what = mistake.substr(placeEnd + 2);
    if (placeEnd == 0) return bake.Complain(path + ".yaml", what);

    const std::string source = mistake.substr(0, mistake.find(':'));
    int line = std::stoi(mistake.substr(source.size() + 1));
    if (const auto node = NodeAt(LoadYaml(bake, source), line))
        line = LineOfKeys(*node, what.substr(what.find(": ") + 2), line);
    bake.Complain(source + ":" + std::to_string(line), what);
}

// For a material or a data asset, which is one mapping.
void CheckRecord(const Bake& bake, const std::string& source, const std::function<void()>& load) try {
    load();
} catch (const ContentError& error) {
    throw Mistake(source + ":" + std::to_string(LineOfKeys(LoadYaml(bake, source), error.what(), 1)), error.what());
}

void CheckFile(Bake& bake, const std::string& path, const std::string& bytes) {
    if (path.ends_with(Blueprint::kExtension) || path.ends_with(".scene")) {
        for (const std::string& mistake : Blueprint(Json::parse(bytes)).Check()) ComplainOfNode(bake, path, mistake);
    } else if (path.ends_with(Material::kExtension)) {
        CheckRecord(bake, path + ".yaml",
                    [&] { Material::Decode(Resources::FindAnywhere(Strings::ToLower(path)).value()); });
    } else if (path.ends_with(".asset") && std::ranges::binary_search(bake.Sources(), path + ".yaml")) {
        CheckRecord(bake, path + ".yaml", [&] { CheckDataAsset(Json::parse(bytes)); });
    }
}

}  // namespace

void CheckPackage(Bake& bake) {
    const auto baked = std::make_shared<BakedFiles>(bake);
    Resources::Attach(baked);
    for (const char* language : {"zh", "en"}) {
        Resources::SetLanguage(language);
        for (const auto& [path, bytes] : bake.files) {
            bake.Try(path + ".yaml", [&] { CheckFile(bake, path, bytes); });
            for (const std::string& fault : Faults::First()) bake.Complain(path + ".yaml", fault);
            Faults::Forget();
        }
        Scenes::Clear();
        Resources::UnloadUnused();
    }
    Resources::Clear();
}

}  // namespace lk::bake
