// Where the settings asset comes from. Most code only needs Settings().
#pragma once

#include "foundation/settings/config_object_reader.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

struct SettingReader : IConfigObjectReader<SettingReader, SettingAsset> {
    std::string ConfigObjectAssetNameInResources() const override { return "SettingAsset"; }
    std::string SubGameConfigObjectAssetNameInResources() const override { return "SubGameSettingAsset"; }
};

}  // namespace lk
