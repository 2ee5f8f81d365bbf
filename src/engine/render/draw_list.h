// What flat things (interface, sprites, text, particles) hand to the renderer.
#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lk {

class Material;

struct FlatVertex {
    // In the world.
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct FlatStyle {
    // Plain white when null.
    Texture* texture = nullptr;
    // The plain textured look when null.
    const Material* material = nullptr;
    // In screen points.
    std::optional<Rect> clip;
    // Hidden behind meshes that are nearer, as in the room; the interface is not.
    bool depthTest = false;
};

// Drawn in the order given; neighbours of one style share a draw call.
class DrawList {
public:
    // Four corners each, in order around the quad.
    void AddQuads(const FlatStyle& style, std::span<const FlatVertex> corners);
    void AddTriangles(const FlatStyle& style, std::span<const FlatVertex> corners);
};

}  // namespace lk
