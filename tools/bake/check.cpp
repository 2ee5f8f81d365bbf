// Loads what was baked as the game will, in both languages, to find unknown fields and dangling references.
#include <nlohmann/json.hpp>

#include "bake/bake.h"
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

void CheckFile(Bake& bake, const std::string& path, const std::string& bytes) {
    if (path.ends_with(Blueprint::kExtension) || path.ends_with(".scene")) {
        for (const std::string& mistake : Blueprint(Json::parse(bytes)).Check()) {
            const size_t placeEnd = mistake.find(": ");
            bake.Complain(placeEnd == 0 ? path + ".yaml" : mistake.substr(0, placeEnd), mistake.substr(placeEnd + 2));
        }
    } else if (path.ends_with(Material::kExtension)) {
        Resources::Resolve<Material>(path);
    } else if (path.ends_with(".asset") && std::ranges::binary_search(bake.Sources(), path + ".yaml")) {
        CheckDataAsset(Json::parse(bytes));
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
