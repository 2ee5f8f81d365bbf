/*
 * Lays a sprite out as a grid of up to nine quads around its pivot and adds them to the draw list
 * in one call.
 */
#include "engine/render/sprite_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/quads.h"

namespace lk {

LK_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
    ObjectRenderer::Describe(f);
    f("sprite", sprite);
    f("color", color);
    f("flipX", flipX);
    f("size", size);
    f("depthTest", depthTest);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 extent = size.value_or(sprite->WorldSize());
    // The pivot is a fraction of the extent: 2 wide with a pivot of 0.25 reaches from -0.5 to 1.5.
    return Rect::Between(-extent * sprite->pivot, extent * (1.0f - sprite->pivot));
}

void SpriteRenderer::Draw(DrawList& list, const Camera&) {
    if (!sprite || !sprite->texture) return;
    // The mirroring comes before the node's matrix, so the sprite flips about its pivot and stays
    // in place.
    const Mat4 placement = glm::scale(node->WorldMatrix(), {flipX ? -1 : 1, 1, 1});
    const Rect bounds = LocalBounds();
    // Without a set size the border is zero, which leaves the outer cells empty and the middle one
    // as the whole sprite.
    const Vec4 border = size ? sprite->border : Vec4(0);
    const Vec2 low(border.x, border.y), high(border.z, border.w), texels = sprite->rect.Size();
    // The border keeps its own scale while the middle stretches: 3 wide, pivot 0.5, borders of 20
    // texels at 100 a unit cut at -1.5, -1.3, 1.3 and 1.5.
    const Vec2 points[] = {bounds.Min(), bounds.Min() + low / sprite->pixelsPerUnit,
                           bounds.Max() - high / sprite->pixelsPerUnit, bounds.Max()};
    const Vec2 uvs[] = {sprite->UvAt({0, 0}), sprite->UvAt(low), sprite->UvAt(texels - high), sprite->UvAt(texels)};

    std::vector<FlatVertex> corners;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [&](const Vec2* cuts) {
                return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            };
            const Rect cell = cellOf(points);
            if (cell.width <= 0 || cell.height <= 0) continue;
            std::ranges::copy(QuadOf(placement, cell, cellOf(uvs), color), std::back_inserter(corners));
        }
    }
    list.AddQuads({.texture = sprite->texture.get(), .material = SharedMaterial().get(), .depthTest = depthTest},
                  corners);
}

}  // namespace lk
