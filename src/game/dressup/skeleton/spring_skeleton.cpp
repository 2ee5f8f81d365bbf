/*
 * Steps a set of spring bones once per late update, under one gravity and common factors. OnCreate
 * takes the pose of that moment as the rest pose, on which the later steps build.
 */
#include "game/dressup/skeleton/spring_skeleton.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(SpringSkeleton);

void SpringSkeleton::Describe(Fields& f) {
    f("Gravity", Gravity);
    f("RandomGravity", RandomGravity);
    f("RandomGravitySpeed", RandomGravitySpeed);
    f("StiffnessScale", StiffnessScale);
    f("DynamicRatio", DynamicRatio);
    f("DragScale", DragScale);
    f("mSpringColliders", mSpringColliders);
    f("mSpringBones", mSpringBones);
}

void SpringSkeleton::OnCreate() {
    for (SpringBone& bone : mSpringBones) bone.ResetPosture();
}

void SpringSkeleton::SetEnable(bool isEnable) {
    for (SpringBone& bone : mSpringBones) bone.IsEnable = isEnable;
}

void SpringSkeleton::SetScale(float scale) {
    for (SpringBone& bone : mSpringBones) bone.Radius *= scale;
    for (SpringCollider& collider : mSpringColliders) collider.Radius *= scale;
}

void SpringSkeleton::OnLateUpdate() {
    // The pose goes in first, because each bone's rest is measured against its parent as animated.
    if (const Ref<Animator> animator = node->GetInParents<Animator>()) animator->ApplyPose();

    const float breeze = PerlinNoise(static_cast<float>(Time::Now()) * RandomGravitySpeed, 0) - 0.5f;
    // A noise value of 0.75 gives a breeze of 0.25, so a quarter of RandomGravity is added; below
    // 0.5 the pull turns round.
    const Vec3 gravity = Gravity + RandomGravity * breeze;
    for (SpringBone& bone : mSpringBones) {
        bone.UpdateSpring(DynamicRatio, gravity, DragScale, StiffnessScale, mSpringColliders);
    }
}

}  // namespace lk
