/*
 * Draws a soft dark spot as one flat quad laid into the node's xz plane, with a texture that is
 * computed at the first draw and then shared by all ground shadows.
 */
#include "engine/render/ground_shadow.h"

#include "engine/render/quads.h"

namespace lk {

LK_COMPONENT(GroundShadow);

namespace {

Asset<Texture> MakeBlob() {
    constexpr int kSide = 64;
    Pixels pixels = Pixels::Filled(kSide, kSide, {});
    for (int i = 0; i < kSide * kSide; ++i) {
        // Pixel centres are mapped to the range from -1 to 1, so the distance is 1 at the middle
        // of a side.
        const float fromMiddle = glm::length((Vec2(i % kSide, i / kSide) + 0.5f) * (2.0f / kSide) - 1.0f);
        pixels.rgba[i * 4 + 3] = static_cast<std::uint8_t>(255 * (1 - glm::smoothstep(0.45f, 1.0f, fromMiddle)));
    }
    return Texture::FromPixels(std::move(pixels), "ground shadow");
}

}  // namespace

void GroundShadow::Describe(Fields& f) {
    Drawable::Describe(f);
    f("radius", radius);
    f("color", color);
}

void GroundShadow::Draw(DrawList& list, const Camera&) {
    static const Asset<Texture> blob = MakeBlob();
    // Clear of a floor at the node's own height.
    constexpr float kLift = 0.02f;
    const Mat4& world = node->WorldMatrix();
    // Swapping the y and z columns lays the quad's xy plane into the node's xz plane.
    const Mat4 ground(world[0], world[2], world[1], world[3] + world[1] * kLift);
    list.AddQuads({.texture = blob.get(), .depthTest = true},
                  QuadOf(ground, Rect::Between(-radius, radius), {0, 0, 1, 1}, color));
}

}  // namespace lk
