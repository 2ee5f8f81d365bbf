// One loader for each kind of visual.
#include "assets/dynamic/loaders.h"

namespace lk {

// The tests run in order and the first visual found wins, so a node that has both an Image and a
// MeshRenderer is served as an image. The result is null when the node has none of them.
std::unique_ptr<ILoader> BinaryImageSettingAsset::CreateLoaderDefault(DynamicAsset& dynamicAsset) {
    const Ref<Node> node = dynamicAsset.node;
    if (const Ref<Image> image = node->Get<Image>()) {
        // With both a texture and a sprite, or with neither, the image is fed sprites.
        if (image->texture && !image->sprite) return std::make_unique<RawImageLoader>(dynamicAsset);
        return std::make_unique<ImageLoader>(dynamicAsset);
    }
    if (node->Get<SkinnedMeshRenderer>()) return std::make_unique<SkinnedMeshRendererLoader>(dynamicAsset);
    if (node->Get<MeshRenderer>()) return std::make_unique<MeshRendererLoader>(dynamicAsset);
    if (node->Get<SpriteRenderer>()) return std::make_unique<SpriteRendererLoader>(dynamicAsset);
    if (node->Get<SetTextureScript>()) return std::make_unique<CustomizeScriptLoader>(dynamicAsset);
    return nullptr;
}

}  // namespace lk
