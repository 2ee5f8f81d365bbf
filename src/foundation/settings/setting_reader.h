// Where the settings asset comes from. Most code only needs Settings().
#pragma once

#include "foundation/settings/config_object_reader.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

struct SettingReader : IConfigObjectReader<SettingReader, SettingAsset> {
    static constexpr std::string_view kAssetName = "SettingAsset";
    static constexpr std::string_view kSubGameAssetName = "SubGameSettingAsset";
};

}  // namespace lk
