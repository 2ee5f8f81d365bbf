/*
 * Hands its mesh, materials and the node's placement to the draw list, which splits them into
 * surface and outline.
 */
#include "engine/render/mesh_renderer.h"

namespace lk {

LK_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& f) {
    ObjectRenderer::Describe(f);
    f("mesh", mesh);
}

void MeshRenderer::OnCreate() {
    if (!mesh) return;
    materials.resize(std::max(materials.size(), mesh->parts.size()));
    for (size_t i = 0; i < mesh->parts.size(); ++i) {
        // Only empty slots are filled, so materials that were set beforehand stay.
        if (!materials[i]) materials[i] = mesh->parts[i].material;
    }
}

void MeshRenderer::Draw(DrawList& list, const Camera&) {
    if (mesh) list.AddModel({mesh.get(), materials, node->WorldMatrix()});
}

bool MeshRenderer::IsOpaque() const {
    // One opaque material is enough to sort the whole object among the opaque things, from near to
    // far.
    return std::ranges::any_of(materials,
                               [](const Asset<Material>& material) { return material && material->IsOpaque(); });
}

}  // namespace lk
