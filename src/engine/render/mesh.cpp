/*
 * Builds, merges and looks up meshes. Merge bakes a placement into the copied vertices and
 * collapses everything into one part, ComputeHull derives the outline directions from the normals,
 * and the codec turns a stored text into a mesh.
 */
#include "engine/render/mesh.h"

#include <map>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/strings.h"
#include "engine/render/model_asset.h"

namespace lk {

Asset<Mesh> Mesh::Quad() {
    auto quad = std::make_shared<Mesh>();
    quad->name = "quad";
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        quad->vertices.push_back({.position = {uv - 0.5f, 0}, .uv = uv});
    }
    quad->indices = {0, 1, 2, 0, 2, 3};
    quad->parts = {{0, 6, Material::Create()}};
    return quad;
}

void Mesh::Merge(const Mesh& other, const Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven. The placement must be invertible.
    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(placement));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = Vec3(placement * Vec4(vertex.position, 1));
        vertex.normal = Normalized(turn * vertex.normal);
        vertex.hull = Normalized(turn * vertex.hull);
        vertices.push_back(vertex);
    }
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    if (parts.empty()) parts = other.parts;
    // Only the first part's material survives, and its range is then stretched over all indices.
    parts.resize(1);
    parts[0].indexCount = static_cast<std::uint32_t>(indices.size());
}

void Mesh::ComputeHull() {
    // Positions are compared in steps of 0.0002 units, so that rounding does not part vertices in
    // one place: x = 0.1 and x = 0.10001 both give 500.
    constexpr float kStepsPerUnit = 5000;
    const auto placeOf = [](const MeshVertex& vertex) {
        const glm::ivec3 place(glm::round(vertex.position * kStepsPerUnit));
        return std::array{place.x, place.y, place.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    // At a cube's corner the normals along x, y and z add up to (1, 1, 1), so its three vertices
    // all get the diagonal as their hull.
    for (const MeshVertex& vertex : vertices) sums[placeOf(vertex)] += vertex.normal;
    for (MeshVertex& vertex : vertices) vertex.hull = Normalized(sums[placeOf(vertex)]);
}

void FieldCodec<Asset<Mesh>>::Read(Asset<Mesh>& mesh, const FieldReader& in) {
    const std::vector<std::string> pieces = Strings::Split(in.Text(), "#");
    if (in.IsNull() || pieces[0] == "quad") {
        mesh = in.IsNull() ? nullptr : Mesh::Quad();
        return;
    }
    const Asset<ModelAsset> model = Resources::Resolve<ModelAsset>(pieces[0]);
    // Without "#" the index is 0. Text that is no number gives -1, which turns into a huge size_t
    // and fails the range check below.
    const auto index = static_cast<size_t>(pieces.size() > 1 ? Strings::ParseInt(pieces[1]).value_or(-1) : 0);
    if (!model || index >= model->meshes.size()) in.Fail("quad, or a mesh of a model");
    // Holds the whole model, so that it is not decoded again while a part of it is in use.
    mesh = Asset<Mesh>(model, model->meshes[index].get());
}

}  // namespace lk
