// Triangles, in one part for each material. A mesh must not change once it has been drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/render/device/device_name.h"
#include "engine/render/material.h"

namespace lk {

struct MeshVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    // The direction in which the outline grows: the same for all vertices in one place, so that hard edges stay closed.
    Vec3 hull;
    Vec2 uv;
    Color color;
};

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{};
};

struct Mesh {
    struct Part {
        std::uint32_t firstIndex = 0, indexCount = 0;
        // What a renderer starts with.
        Asset<Material> material;
    };

    // One unit across in x and y, centred, facing the viewer.
    static Asset<Mesh> Quad();

    std::string name;
    std::vector<MeshVertex> vertices;
    // Counter-clockwise as seen from outside.
    std::vector<std::uint32_t> indices;
    std::vector<Part> parts;
    // Of a skinned mesh: for each vertex its weights, and for each bone the way from the mesh's space into the bone's.
    std::vector<BoneWeights> skin;
    std::vector<Mat4> bindPoses;

    // Adds the triangles of `other`, moved by `placement`; the mesh is then one part.
    void Merge(const Mesh& other, const Mat4& placement);
    void ComputeHull();

    // The renderer's copy.
    mutable DeviceName vertexBuffer;
};

// Stored as "quad", as a model's path for its first mesh, or as that path, "#" and a mesh's number.
template <>
struct FieldCodec<Asset<Mesh>> {
    static void Read(Asset<Mesh>& mesh, const FieldReader& in);
};

}  // namespace lk
