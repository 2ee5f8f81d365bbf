// Tells the dynamic pictures where their textures come from. It runs as the program starts, since any scene may be
// the first to show one.
#include "assets/dynamic/dynamic_asset_manager.h"
#include "assets/resources_manager.h"

namespace lk::Loader {
namespace {

bool InitLoader() {
    DynamicAssetManager::LoadTextureDelegate = [](const std::string& path) {
        return ResourcesManager::Load<Texture>(path);
    };
    return true;
}

[[maybe_unused]] const bool kInstalled = InitLoader();

}  // namespace
}  // namespace lk::Loader
