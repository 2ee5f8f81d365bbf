// Moves clothes that were modelled on a skeleton of their own onto the body's, by the names of the bones.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class SkinnedMeshRenderer;
class SpringBone;
class SpringSkeleton;

// The nodes of a skeleton as they are now, by name.
class BoneFinder {
public:
    // What is inside `except` does not count.
    BoneFinder(Ref<Node> root, Search search, Ref<Node> except = {});

    // The first with that bone's name; empty when there is none.
    Ref<Node> Namesake(Ref<Node> bone) const;
    // For a mesh, whose vertices refer to their bones by position, so that no slot may be dropped.
    Ref<Node> NamesakeOrRoot(Ref<Node> bone) const;
    // Points colliders and bones at their namesakes, and answers the bones that had one.
    std::vector<SpringBone*> Retarget(SpringSkeleton& springs) const;

private:
    Ref<Node> mRoot;
    std::vector<Ref<Node>> mBones;
};

namespace Skin2SkeletonUtil {

// Destroys `newSkinObject` but for the node of its first skinned mesh, which takes its place.
Ref<SkinnedMeshRenderer> Skin2Skeleton(Ref<Node> newSkinObject, Ref<Node> bonesRoot);

}  // namespace Skin2SkeletonUtil

}  // namespace lk
