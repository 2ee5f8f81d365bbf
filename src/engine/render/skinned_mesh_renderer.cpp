/*
 * Bends a mesh on the processor: for each vertex the matrices of its bones are blended by weight,
 * and the blend places it in the world. Drawing hands these vertices to the draw list, or falls
 * back to the plain MeshRenderer when there is no skin or no bone. Their buffer belongs to the
 * component and is filled anew at each call.
 */
#include "engine/render/skinned_mesh_renderer.h"

namespace lk {

LK_COMPONENT(SkinnedMeshRenderer);

namespace {

// Four floats that the compiler keeps in one register.
using Lanes = float __attribute__((vector_size(16)));

struct BoneMatrix {
    Lanes x, y, z, origin;

    Lanes Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
};

Lanes AsLanes(Vec4 v) { return Lanes{v.x, v.y, v.z, v.w}; }
Vec3 AsVec3(Lanes lanes) { return {lanes[0], lanes[1], lanes[2]}; }

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& f) {
    MeshRenderer::Describe(f);
    f("bones", bones);
    f("rootBone", rootBone);
}

void SkinnedMeshRenderer::Draw(DrawList& list, const Camera& camera) {
    const std::span<const MeshVertex> posed = PosedVertices();
    if (posed.empty()) return MeshRenderer::Draw(list, camera);
    // The vertices are in the world already, so the node's matrix must not move them again.
    list.AddModel({mesh.get(), materials, Mat4(1), posed});
}

// Bent here rather than on the device: once serves both the surface and its outline, and a software renderer is
// several times slower at it.
std::span<const MeshVertex> SkinnedMeshRenderer::PosedVertices() {
    if (!mesh || mesh->skin.empty()) return {};
    const auto isThere = [&](size_t bone) { return bone < bones.size() && bones[bone]; };
    size_t spare = 0;
    while (spare < mesh->bindPoses.size() && !isThere(spare)) ++spare;
    if (spare == mesh->bindPoses.size()) return {};

    std::vector<BoneMatrix> matrices(mesh->bindPoses.size());
    for (size_t i = 0; i < matrices.size(); ++i) {
        // A missing bone borrows the spare's node and bind pose together: with bone 0 missing and
        // bone 1 there, entry 0 equals entry 1.
        const size_t bone = isThere(i) ? i : spare;
        const Mat4 matrix = bones[bone]->WorldMatrix() * mesh->bindPoses[bone];
        matrices[i] = {AsLanes(matrix[0]), AsLanes(matrix[1]), AsLanes(matrix[2]), AsLanes(matrix[3])};
    }

    mPosed.resize(mesh->vertices.size());
    for (size_t i = 0; i < mPosed.size(); ++i) {
        const BoneWeights& skin = mesh->skin[i];
        BoneMatrix sum{};
        for (size_t k = 0; k < skin.bones.size(); ++k) {
            const float weight = skin.weights[k];
            if (weight == 0) continue;
            const BoneMatrix& bone = matrices[skin.bones[k]];
            sum = {sum.x + bone.x * weight, sum.y + bone.y * weight, sum.z + bone.z * weight,
                   sum.origin + bone.origin * weight};
        }
        const MeshVertex& rest = mesh->vertices[i];
        // Only the position takes the origin, since the normal and the hull are turned as
        // directions, which a shift must not change.
        mPosed[i] = {AsVec3(sum.Turn(rest.position) + sum.origin), AsVec3(sum.Turn(rest.normal)),
                     AsVec3(sum.Turn(rest.hull)), rest.uv, rest.color};
    }
    return mPosed;
}

}  // namespace lk
