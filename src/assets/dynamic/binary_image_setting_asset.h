// The settings of dynamic assets: content/BinaryImageSetting.asset.yaml.
#pragma once

#include <functional>

#include "assets/dynamic/loader.h"

namespace lk {

class DynamicAsset;
class Fields;

enum class BinaryDataMode { None, Binary, Virtual };
enum class BinaryDataFormat { PNG, WebP };
// The sides that a picture may be limited to, in pixels.
enum class TextureSize {
    Int32 = 32,
    Int64 = 64,
    Int128 = 128,
    Int256 = 256,
    Int512 = 512,
    Int1024 = 1024,
    Int2048 = 2048,
    Int4096 = 4096
};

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
    // A TextureSize, stored as its number of pixels.
    int limitSize = static_cast<int>(TextureSize::Int2048);
    bool isLimitSizeOfOriginal = true;
    bool isBackupOriginPictures = false;
    bool isIgnoreBackupFolderInVessa = true;
    std::string backupFolderName = "[TexturesBackup]";
    std::string backupFolderIgnoredName = "[TexturesBackup]~";
    std::string backupFolderPath() const { return "Assets/" + backupFolderName; }
    std::string backupFolderIgnoredPath() const { return "Assets/" + backupFolderIgnoredName; }

    void Describe(Fields& f);
};

}  // namespace lk
