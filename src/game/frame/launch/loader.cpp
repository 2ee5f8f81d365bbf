/*
 * Sets the delegate that loads dynamic pictures' textures by path, from the initialiser of a
 * constant.
 */
#include "game/frame/launch/loader.h"

#include "assets/dynamic/dynamic_asset_manager.h"
#include "assets/resources_manager.h"

namespace lk::Loader {

void InitLoader() {
    DynamicAssetManager::LoadTextureDelegate = [](const std::string& path) {
        return ResourcesManager::Load<Texture>(path);
    };
}

namespace {

// The comma runs the installer for its effect and leaves true as the constant's value.
[[maybe_unused]] const bool kInstalled = (InitLoader(), true);

}  // namespace
}  // namespace lk::Loader
