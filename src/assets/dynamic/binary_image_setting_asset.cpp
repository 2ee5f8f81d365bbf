#include "assets/dynamic/binary_image_setting_asset.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace lk {

LK_DATA_ASSET(BinaryImageSettingAsset);

BinaryImageSettingAsset& BinaryImageSettingAsset::Instance() {
    static const Asset<BinaryImageSettingAsset> instance = [] {
        const auto loaded = Resources::Load<BinaryImageSettingAsset>("BinaryImageSetting");
        if (!loaded) Log::Error("No BinaryImageSetting in Resources");
        return loaded ? loaded : std::make_shared<BinaryImageSettingAsset>();
    }();
    return *instance;
}

void BinaryImageSettingAsset::Describe(Fields& f) {
    f("dataMode", dataMode);
    f("formatMode", formatMode);
    f("webPQuality", webPQuality);
    f("limitSize", limitSize);
    f("isCreateSpriteWhenNullInfo", isCreateSpriteWhenNullInfo);
    f("isAutoSetOffset", isAutoSetOffset);
    f("isLimitSizeOfOriginal", isLimitSizeOfOriginal);
    f("isBackupOriginPictures", isBackupOriginPictures);
    f("isIgnoreBackupFolderInVessa", isIgnoreBackupFolderInVessa);
    f("backupFolderName", backupFolderName);
    f("backupFolderIgnoredName", backupFolderIgnoredName);
}

}  // namespace lk
