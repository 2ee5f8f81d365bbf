// Reads a configuration asset from the resource store once, and keeps it for the run.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "foundation/files/file_helper.h"

namespace lk {

// TReader names the two resources; the sub-game's wins when both exist.
template <class TReader, class TAsset>
class IConfigObjectReader {
public:
    virtual ~IConfigObjectReader() = default;
    virtual std::string ConfigObjectAssetNameInResources() const = 0;
    virtual std::string SubGameConfigObjectAssetNameInResources() const = 0;

    // Null, with an error line, when neither exists.
    static const Asset<TAsset>& ConfigObject() {
        const IConfigObjectReader& reader = sReader;
        if (!sAsset) sAsset = Resources::Load<TAsset>(reader.SubGameConfigObjectAssetNameInResources());
        if (!sAsset) sAsset = Resources::Load<TAsset>(reader.ConfigObjectAssetNameInResources());
        if (!sAsset)
            Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", reader.ConfigObjectAssetNameInResources());
        return sAsset;
    }

    // Overwrites the fields of the loaded asset that the packaged "settingasset.json" names.
    static void ResetToAppAssetJson() {
        if (!sAsset) return;
        const std::string json = FileHelper::ReadAppAssetsFileAllText("settingasset.json");
        if (!json.empty()) detail::ParseRecord(json, Fields::Of(*sAsset));
    }

private:
    static inline TReader sReader;
    static inline Asset<TAsset> sAsset;
};

}  // namespace lk
