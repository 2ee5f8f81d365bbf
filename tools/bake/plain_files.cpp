// Sources that keep their form: data as JSON, and whatever no other step took as it is.
#include "bake/yaml.h"
#include "engine/core/strings.h"

namespace lk::bake {

void BakeDataAssets(Bake& bake) {
    for (const char* suffix : {".asset.yaml", ".material.yaml"}) {
        for (const std::string& source : bake.Take(suffix)) {
            bake.Try(source, [&] {
                bake.Emit(std::string(Strings::WithoutSuffix(source, ".yaml")), ToJson(LoadYaml(bake, source)).dump());
            });
        }
    }
}

void CopyPlainFiles(Bake& bake) {
    for (const std::string& source : bake.Take(".yaml"))
        bake.Complain(source, "no step of the baker knows this kind of file");
    for (const std::string& source : bake.Take(".txt"))
        bake.Emit(std::string(Strings::WithoutSuffix(source, ".txt")) + ".bytes", bake.Read(source));
    for (const std::string& source : bake.Take("")) bake.Emit(source, bake.Read(source));
}

}  // namespace lk::bake
