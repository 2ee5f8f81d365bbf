// Shows a mesh that is bent by bones. The bones are ordinary nodes, and they alone decide where it appears.
#pragma once

#include "engine/render/mesh_renderer.h"

namespace lk {

// It is a MeshRenderer too, so a search for those finds both kinds.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    // In the order of the mesh's bind poses. What hangs on an empty one follows the first bone that is there.
    std::vector<Ref<Node>> bones;
    Ref<Node> rootBone;

    void Describe(Fields& f) override;
    void Draw(DrawList& list, const Camera& camera) override;

    // The mesh as it is bent now, in the world; none without any bone. Good until the next call.
    std::span<const MeshVertex> PosedVertices();

private:
    std::vector<MeshVertex> mPosed;
};

}  // namespace lk
