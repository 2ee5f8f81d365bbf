// The settings of dynamic assets: content/BinaryImageSetting.asset.yaml.
#pragma once

#include <functional>

#include "assets/dynamic/loader.h"

namespace lk {

class DynamicAsset;
class Fields;

enum class BinaryDataMode { None, Binary, Virtual };
enum class BinaryDataFormat { PNG, WebP };

struct BinaryImageSettingAsset {
    // The defaults, with an error line, when the package has none.
    static BinaryImageSettingAsset& Instance();
    // For the node's image, else its mesh, its sprite renderer or its SetTextureScript; null when it has none.
    static std::unique_ptr<ILoader> CreateLoaderDefault(DynamicAsset& dynamicAsset);

    // A texture without a sheet's entry is shown whole.
    bool isCreateSpriteWhenNullInfo = true;
    // Visuals move by their sheet's trim offset.
    bool isAutoSetOffset = false;
    std::function<std::unique_ptr<ILoader>(DynamicAsset&)> CreateLoaderDelegate = &CreateLoaderDefault;

    // These describe how the pictures were prepared. The game does not read them.
    BinaryDataMode dataMode = BinaryDataMode::Binary;
    BinaryDataFormat formatMode = BinaryDataFormat::PNG;
    int webPQuality = 75;
    int limitSize = 2048;
    bool isLimitSizeOfOriginal = true;
    bool isBackupOriginPictures = false;
    bool isIgnoreBackupFolderInVessa = true;
    std::string backupFolderName = "[TexturesBackup]";
    std::string backupFolderIgnoredName = "[TexturesBackup]~";

    void Describe(Fields& f);
};

}  // namespace lk
