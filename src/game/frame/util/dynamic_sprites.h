// Showing a named sprite on a node that has a DynamicAsset. A sheet that is not found leaves the picture as it was.
// `resize` gives an image the sprite's own size.
#pragma once

#include "assets/resources_manager.h"
#include "engine/scene/node.h"

namespace lk {
struct DynamicAssetData;
}

namespace lk::GameUtil {

Promise<Asset<DynamicAssetData>> LoadDynamicAssetDataPromise(std::string_view sheet, RetryQuestion onClickRetry = {});

// `path` names a sheet, with or without "_Atlas", or a lone picture; empty, it keeps the present sheet.
void SetDynamicSprite(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad = true,
                      bool resize = true);
// `path` names the folder of a picture that has a texture to itself.
void changeDynamicSprite(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad = true,
                         bool resize = true);
// Waits for the bundle of the sheet `path` + "_Atlas". The callback hears whether the sprite is shown, unless no
// load could be started or the load failed.
void SetDynamicSpriteByPromise(Ref<Node> node, std::string_view path, std::string_view spritename, bool reLoad = true,
                               bool resize = true, Callback<bool> callback = {});

}  // namespace lk::GameUtil
