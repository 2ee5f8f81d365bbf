/*
 * Moves an item's skinned mesh, with its springs, from the bones it came with to those of another
 * skeleton, matching them by name. BoneFinder lists the target's nodes once, on construction, and
 * Skin2Skeleton looks up the mesh's bones, its root bone, the colliders and the spring bones in
 * that list. The rest of the item is destroyed last, because names are read from its old bones
 * until then.
 */
#include "game/dressup/skeleton/skin2_skeleton_util.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "game/dressup/skeleton/spring_skeleton.h"

namespace lk {

BoneFinder::BoneFinder(Ref<Node> root, Search search, Ref<Node> except) : mRoot(root) {
    if (!root) return;
    root->Visit(search, [&](Node& each) {
        // The item may already hang below the root, and its own bones would then be found as their
        // own namesakes.
        if (!except || !each.IsInside(except)) mBones.push_back(&each);
    });
}

Ref<Node> BoneFinder::Namesake(Ref<Node> bone) const {
    if (!bone) return {};
    const auto found = std::ranges::find_if(mBones, [&](Ref<Node> each) { return each->name == bone->name; });
    return found == mBones.end() ? nullptr : *found;
}

Ref<Node> BoneFinder::NamesakeOrRoot(Ref<Node> bone) const {
    const Ref<Node> namesake = Namesake(bone);
    return namesake ? namesake : mRoot;
}

std::vector<SpringBone*> BoneFinder::Retarget(SpringSkeleton& springs) const {
    for (SpringCollider& collider : springs.SpringColliders()) {
        if (const Ref<Node> namesake = Namesake(collider.transform)) collider.transform = namesake;
    }
    std::vector<SpringBone*> moved;
    for (SpringBone& bone : springs.SpringBones()) {
        // The pointers lead into the skeleton's own vector and hold only until that vector grows
        // or shrinks.
        if (const Ref<Node> namesake = Namesake(bone.transform)) moved.emplace_back(&bone)->transform = namesake;
    }
    return moved;
}

Ref<SkinnedMeshRenderer> Skin2SkeletonUtil::Skin2Skeleton(Ref<Node> newSkinObject, Ref<Node> bonesRoot) {
    const BoneFinder finder(bonesRoot, Search::Active, newSkinObject);
    const Ref<SkinnedMeshRenderer> renderer = newSkinObject->GetInChildren<SkinnedMeshRenderer>();
    renderer->node->SetParent(newSkinObject->Parent());

    // A bone without a namesake is bound to the root rather than left out: a shorter list would no longer match the
    // mesh's bind poses and would scramble the item's skinning.
    for (Ref<Node>& bone : renderer->bones) bone = finder.NamesakeOrRoot(bone);
    renderer->rootBone = finder.Namesake(renderer->rootBone);
    if (const Ref<SpringSkeleton> springs = renderer->node->Get<SpringSkeleton>()) {
        // UpdateSpring does not read the tip node, only what ResetPosture took from it, so a moved
        // bone goes on swinging without one.
        for (SpringBone* moved : finder.Retarget(*springs)) moved->FixTransform = nullptr;
    }

    if (newSkinObject != renderer->node) newSkinObject->DestroyNow();
    return renderer;
}

}  // namespace lk
