// The meshes and clips of a glTF model. Its nodes are not here: the baker copies them into the templates that use it.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/json.h"
#include "engine/render/mesh.h"

namespace lk {

struct ModelAsset {
    static constexpr std::string_view kExtension = ".glb";
    static Asset<ModelAsset> Decode(const AssetFile& file);

    std::vector<Asset<Mesh>> meshes;
    std::vector<Asset<AnimationClip>> clips;
};

// The model's nodes in the form of a baked blueprint, with its renderers and, if it has clips, an Animator on the root.
// `path` is where the game will find the model. Throws ContentError.
Json DescribeModel(std::string_view glbBytes, std::string_view path);

}  // namespace lk
