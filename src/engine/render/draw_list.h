// What the things that a camera sees hand to the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace lk {

class Material;
struct Mesh;
struct MeshVertex;

struct FlatVertex {
    // In the world.
    Vec3 position;
    Vec2 uv;
    Color color;
    // With x above 0 the texture's alpha is a distance field, as of a glyph: the shape ends at the level x, and its
    // edge is blurred by y.
    Vec2 edge{0};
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
    // From 0, paint, to 1, light that is added to what lies behind.
    float glow = 0;
};

// It looks as if drawn in the order given. Flat things of one style share a draw call with earlier ones, as long as
// nothing that they overlap lies between. Textures, materials and meshes must outlive the list.
class DrawList {
public:
    struct BatchVertex {
        Vec3 position;
        Vec2 uv;
        // For a distance field its edge; otherwise from 0 to 1 across the picture.
        Vec2 extra;
        // Premultiplied.
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        FlatStyle style;
        bool distanceField = false;
        // Three for each triangle.
        std::vector<BatchVertex> vertices;
        // What its members cover, where the view runs from -1 to 1.
        std::vector<Rect> areas;
    };
    struct Model {
        const Mesh* mesh;
        std::span<const Asset<Material>> materials;
        Mat4 placement;
        // Stand in for the mesh's own, unless empty.
        std::span<const MeshVertex> vertices;
    };
    // The triangles of a model that face the viewer.
    struct Surface {
        struct Part {
            const Material* material;
            std::vector<std::uint32_t> indices;
        };
        explicit Surface(const Model& model) : model(model) {}
        // A matrix's own copy may throw, so without these the list would copy every command whenever it grows.
        Surface(Surface&&) noexcept = default;
        Surface& operator=(Surface&&) noexcept = default;
        Surface(const Surface&) = default;
        Surface& operator=(const Surface&) = default;

        Model model;
        std::vector<Part> parts;
    };
    // Of one model or several.
    struct Outline {
        struct Vertex {
            // In clip space.
            Vec4 place;
            Vec2 uv;
        };
        // It has the holes of this material, if any.
        const Material* cutout = nullptr;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    // What follows is in front of all earlier meshes.
    struct ClearDepth {};
    using Command = std::variant<Batch, Surface, Outline, ClearDepth>;

    // `pixelHeight` is that of the view; outlines need it.
    explicit DrawList(const Mat4& viewProjection, float pixelHeight = 1)
        : mViewProjection(viewProjection), mPixelHeight(pixelHeight) {}

    // Four corners each, in order around the quad.
    void AddQuads(const FlatStyle& style, std::span<const FlatVertex> corners);
    void AddTriangles(const FlatStyle& style, std::span<const FlatVertex> corners);
    void AddModel(const Model& model);
    void AddClearDepth();

    const Mat4& ViewProjection() const { return mViewProjection; }
    const std::vector<Command>& Commands() const { return mCommands; }

private:
    struct Projected;

    void AddPolygons(const FlatStyle& style, std::span<const FlatVertex> corners, size_t cornersEach);
    Batch& BatchFor(const FlatStyle& style, bool distanceField, const Rect& area);
    // The last command, if it is an outline that others can join. Opaque things are put before it.
    Outline* OpenOutline();
    Outline& OutlineFor(const Material& material);
    void AddOutline(const Projected& seen, const Material& material, std::span<const std::uint32_t> indices);

    Mat4 mViewProjection;
    float mPixelHeight;
    std::vector<Command> mCommands;
};

}  // namespace lk
