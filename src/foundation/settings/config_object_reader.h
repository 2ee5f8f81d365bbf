// Reads a configuration asset from the resource store once, and keeps it for the run.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "foundation/files/file_helper.h"

namespace lk {

// TReader names the resources in `kAssetName` and `kSubGameAssetName`; the second wins when both exist.
template <class TReader, class TAsset>
class IConfigObjectReader {
public:
    // Null, with an error line, when neither exists.
    static const Asset<TAsset>& ConfigObject() {
        if (!sAsset) sAsset = Resources::Load<TAsset>(TReader::kSubGameAssetName);
        if (!sAsset) sAsset = Resources::Load<TAsset>(TReader::kAssetName);
        if (!sAsset) Log::Error("Resources 资源目录中无法找到 配置文件 -> {}", TReader::kAssetName);
        return sAsset;
    }

    // Overwrites the fields of the loaded asset that the packaged "settingasset.json" names.
    static void ResetToAppAssetJson() {
        if (!sAsset) return;
        const std::string json = FileHelper::ReadAppAssetsFileAllText("settingasset.json");
        if (!json.empty()) detail::ParseRecord(json, Fields::Of(*sAsset));
    }

private:
    static inline Asset<TAsset> sAsset;
};

}  // namespace lk
