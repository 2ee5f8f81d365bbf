/*
 * Finds, creates and places nodes, and changes or measures the renderers and colliders of whole
 * subtrees. Nothing is kept between calls; the results lie in the nodes themselves. The placed
 * form of InstantiateBlueprint builds on the plain one, and the bounds are gathered from the
 * points that WorldPoints yields for each visited node.
 */
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "foundation/helpers/vessa_helper.h"

namespace lk::VessaHelper {

namespace {

std::vector<Vec3> WorldPoints(const Node& node) {
    const Ref<MeshRenderer> renderer = node.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->vertices.empty()) return {node.Position()};

    std::vector<Vec3> points;
    if (const auto skinned = renderer.As<SkinnedMeshRenderer>()) {
        // Posed vertices are taken as world points as they come, whereas the corners of a plain
        // mesh go through ToWorld below.
        for (const MeshVertex& vertex : skinned->PosedVertices()) points.push_back(vertex.position);
        return points;
    }
    // Starts at a real vertex, because a box started at zero would take in the node's origin as
    // well.
    Bounds local{renderer->mesh->vertices.front().position, renderer->mesh->vertices.front().position};
    for (const MeshVertex& vertex : renderer->mesh->vertices) local.Include(vertex.position);
    // The three bits of `corner` choose between min and max on x, y and z: 5 takes max x, min y
    // and max z.
    for (int corner = 0; corner < 8; ++corner)
        points.push_back(node.ToWorld(local.min + local.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    return points;
}

}  // namespace

Ref<Node> FindSceneNodeByName(Ref<Node> parent, std::string_view name) {
    if (!parent) return {};
    const auto child = std::ranges::find(parent->ChildrenView(), name, &Node::name);
    return child == parent->ChildrenView().end() ? nullptr : *child;
}

Ref<Node> InstantiateBlueprint(std::string_view path, Ref<Node> parent) {
    const Asset<Blueprint> blueprint = Resources::Load<Blueprint>(path);
    if (!blueprint) throw ContentError("There is no blueprint " + std::string(path));
    return blueprint->Instantiate(parent);
}

Ref<Node> InstantiateBlueprint(std::string_view path, Vec3 position, Quat rotation, Ref<Node> parent) {
    const Ref<Node> copy = InstantiateBlueprint(path, parent);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    return copy;
}

Ref<Node> AddChild(Ref<Node> parent, Ref<Node> child, bool layerFollowParent) {
    if (layerFollowParent) child->layer = parent->layer;
    child->SetParent(parent);
    // The local values are written once the new parent is set, so that they count relative to it.
    child->SetLocalScale(1);
    child->SetLocalRotation(Euler(0, 0, 0));
    child->SetLocalPosition(Vec3(0));
    return child;
}

LayerMask CalcLayer(const std::vector<std::string>& layerNames) {
    constexpr std::uint32_t kUnknown = 1u << 31;
    LayerMask mask{0};
    for (const std::string& name : layerNames) {
        const auto layer = ParseEnum<Layer>(name);
        mask.bits |= layer ? LayerMask::Only(*layer).bits : kUnknown;
    }
    return mask;
}

void SetAllRenderersLayer(Ref<Node> root, std::string_view layerName) {
    // An unknown name throws here, before any node has changed, whereas CalcLayer turns it into a
    // bit.
    const Layer layer = ParseEnum<Layer>(layerName).value();
    for (const auto renderer : root->GetAllInChildren<ObjectRenderer>()) renderer->node->layer = layer;
}

void SetShader(Ref<Node> root, const std::shared_ptr<Shader>& shader) {
    for (const auto renderer : root->GetAllInChildren<ObjectRenderer>(Search::All)) {
        // Writing to the shared material would change other objects that use it.
        if (renderer->SharedMaterial()) renderer->OwnMaterial()->shader = shader;
    }
}

Bounds CalcSceneNodeBoundsInWorld(Ref<Node> root) {
    if (!root->IsActive()) return {};
    // Starts inside out, so that the first point included becomes both min and max. Without the
    // return above, an inactive root would leave it that way.
    Bounds bounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    root->Visit(Search::Active, [&](const Node& node) {
        for (const Vec3& point : WorldPoints(node)) bounds.Include(point);
    });
    return bounds;
}

Ref<MeshCollider> CombineMeshCollidersToTarget(Ref<Node> target) {
    const auto merged = std::make_shared<Mesh>();
    const Mat4 toTarget = glm::inverse(target->WorldMatrix());
    for (const auto collider : target->GetAllInChildren<MeshCollider>()) {
        // Takes each mesh from its collider's space to the world and on into the target's, where
        // the merged mesh will sit.
        if (collider->mesh) merged->Merge(*collider->mesh, toTarget * collider->node->WorldMatrix());
        collider->Destroy();
    }
    // Added after the loop, which would otherwise destroy it too. A subtree without mesh colliders
    // still gets one, with an empty mesh.
    const Ref<MeshCollider> combined = target->Add<MeshCollider>();
    combined->mesh = merged;
    return combined;
}

}  // namespace lk::VessaHelper
