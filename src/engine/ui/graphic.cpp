/*
 * Holds what graphics share when they draw: the style built from their material and the inherited
 * state, and the step that takes local vertices into the world.
 */
#include "engine/ui/graphic.h"

#include "engine/render/material.h"

namespace lk {

void Graphic::Describe(Fields& f) {
    f("color", color);
    f("material", material);
    f("raycastTarget", mRaycastTarget);
}

FlatStyle Graphic::StyleFor(Texture* texture, const CanvasState& state) const {
    return {.texture = texture, .material = material.get(), .clip = state.clip, .depthTest = state.depthTest};
}

void Graphic::Place(std::span<FlatVertex> vertices, const CanvasState& state) const {
    // The warp acts in world space, so it comes after the node's matrix.
    const Mat4 toWorld = state.warp ? *state.warp * node->WorldMatrix() : node->WorldMatrix();
    for (FlatVertex& vertex : vertices) {
        // Overwrites the local position, so each vertex may be placed only once.
        vertex.position = Vec3(toWorld * Vec4(vertex.position, 1));
        vertex.color = vertex.color * state.tint;
    }
}

}  // namespace lk
