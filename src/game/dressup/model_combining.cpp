// Several skinned meshes as one renderer on the skeleton itself.
#include "engine/core/log.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "game/dressup/model.h"
#include "game/dressup/skeleton/skin2_skeleton_util.h"
#include "game/dressup/skeleton/spring_skeleton.h"

namespace lk {

namespace {

// Keeps the parts apart, and gives the added mesh bone slots of its own.
void Append(Mesh& whole, const Mesh& mesh) {
    const auto firstVertex = static_cast<std::uint32_t>(whole.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(whole.indices.size());
    const size_t firstBone = whole.bindPoses.size();
    // The skin stores bone indices as single bytes, so the joined list may hold at most 255 bones.
    // The check comes before the first insert, so a mesh that does not fit adds nothing.
    if (!std::in_range<std::uint8_t>(firstBone + mesh.bindPoses.size()))
        throw ContentError("Too many bones to combine");

    whole.vertices.insert(whole.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    whole.bindPoses.insert(whole.bindPoses.end(), mesh.bindPoses.begin(), mesh.bindPoses.end());
    // Indices count from the mesh's own first vertex: with 100 vertices already in place, index 7
    // becomes 107. Parts and bones move in the same way, by sizes taken before anything was added.
    for (const std::uint32_t index : mesh.indices) whole.indices.push_back(firstVertex + index);
    for (const Mesh::Part& part : mesh.parts) whole.parts.emplace_back(part).firstIndex += firstIndex;
    for (const BoneWeights& weights : mesh.skin) {
        for (std::uint8_t& bone : whole.skin.emplace_back(weights).bones) bone += firstBone;
    }
}

}  // namespace

// Replaces the skeleton's renderer with one for all the listed meshes. Bones are pushed in the
// order in which Append adds the bind poses, and materials in the order of the parts, because they
// are matched by position.
void Model::CombineObject(Ref<Node> skeleton, const std::vector<Ref<SkinnedMeshRenderer>>& meshes) {
    if (const auto previous = skeleton->Get<SkinnedMeshRenderer>()) previous->DestroyNow();

    const BoneFinder finder(skeleton, Search::All);
    if (const auto springs = skeleton->Get<SpringSkeleton>()) {
        // A spring that was given a new node needs its FixTransform set anew, from that node's
        // first child.
        for (SpringBone* moved : finder.Retarget(*springs)) moved->FixTransform = moved->transform->Child(0);
    }

    const auto whole = std::make_shared<Mesh>();
    const auto combined = skeleton->Add<SkinnedMeshRenderer>();
    for (const Ref<SkinnedMeshRenderer> renderer : meshes) {
        Append(*whole, *renderer->mesh);
        std::ranges::copy(renderer->materials, std::back_inserter(combined->materials));
        for (const Ref<Node> bone : renderer->bones) combined->bones.push_back(finder.NamesakeOrRoot(bone));
    }
    combined->mesh = whole;
}

void Model::GenerateCombineCharacter(const Blueprint& gear) {
    objects[0] = gear.Instantiate(node);
    meshes[0] = objects[0]->GetInChildren<SkinnedMeshRenderer>();
    Log::Info("{} _ {}", objects[0]->name, meshes[0]->node->name);
    Absorb(objects[0]);
}

void Model::ChangeGear(size_t slot, Ref<Node> gear) {
    objects.at(slot) = gear;
    meshes.at(slot) = gear->GetInChildren<SkinnedMeshRenderer>();
    // Taken off at once, so that CombineObject finds no springs on the skeleton and retargets
    // none.
    if (const auto springs = mBoneRoot->Get<SpringSkeleton>()) springs->DestroyNow();
    Absorb(gear);
}

// The gear leaves the skeleton first, so that no bone is bound to a node that is about to go.
void Model::Absorb(Ref<Node> gear) {
    gear->SetParent(nullptr);
    CombineObject(mBoneRoot, meshes);
    gear->Destroy();
}

}  // namespace lk
