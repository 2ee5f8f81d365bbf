/*
 * Simulates the tip of a bone as a point whose velocity is the difference between its last two
 * positions. ResetPosture has to run first, since it supplies the rest rotation, the rest
 * direction, the length and the starting tip. UpdateSpring then adds the forces, lets Constrain
 * correct the new tip, and turns the bone towards it.
 */
#include "game/dressup/skeleton/spring_bone.h"

#include "engine/scene/fields.h"

namespace lk {

namespace {

Vec3 OnSphere(Vec3 centre, float radius, Vec3 towards) { return centre + Normalized(towards - centre) * radius; }

}  // namespace

void SpringCollider::Describe(Fields& f) {
    f("Radius", Radius);
    f("transform", transform);
}

void SpringBone::Describe(Fields& f) {
    f("FixTransform", FixTransform);
    f("transform", transform);
    f("Stiffness", Stiffness);
    f("Radius", Radius);
    f("Drag", Drag);
    f("DynamicRatio", DynamicRatio);
    f("IsEnable", IsEnable);
}

void SpringBone::ResetPosture() {
    mInitialLocalRotation = transform->LocalRotation();
    mInitialLocalRecover = Normalized(FixTransform->LocalPosition());
    // Equal positions mean zero velocity, so the bone starts at rest.
    mCurrReferencePos = mPrevReferencePos = FixTransform->Position();
    mInitialSpringLength = glm::distance(transform->Position(), mCurrReferencePos);
    IsEnable = true;
}

void SpringBone::UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                              std::span<const SpringCollider> colliders) {
    const float ratio = DynamicRatio * dynamicRatio;
    if (ratio <= 0) return;

    // The swing of the last tick is undone first; otherwise it would count as part of the rest
    // pose and add up.
    transform->SetLocalRotation(mInitialLocalRotation);
    const Quat rest = transform->Rotation();
    const Vec3 aim = rest * mInitialLocalRecover;
    const Vec3 velocity = mCurrReferencePos - mPrevReferencePos;
    // Drag takes its share of the velocity: with Drag 1 and a scale of 0.4, 0.6 of it is carried
    // over.
    const Vec3 force = gravity - velocity * Drag * dragScale + aim * Stiffness * StiffnessScale;
    mPrevReferencePos = std::exchange(mCurrReferencePos, Constrain(mCurrReferencePos + velocity + force, colliders));
    if (!IsEnable) return;

    const Quat swung = RotationBetween(aim, mCurrReferencePos - transform->Position()) * rest;
    transform->SetRotation(glm::normalize(glm::lerp(rest, swung, Clamp01(ratio))));
}

Vec3 SpringBone::Constrain(Vec3 tip, std::span<const SpringCollider> colliders) const {
    const Vec3 joint = transform->Position();
    tip = OnSphere(joint, mInitialSpringLength, tip);
    for (const SpringCollider& collider : colliders) {
        const Vec3 centre = collider.transform->Position();
        const float clearance = Radius + collider.Radius;
        if (glm::distance(tip, centre) < clearance) {
            // Leaving the sphere changes the distance to the joint, so the tip is put back at the
            // bone's length, which wins over the clearance.
            tip = OnSphere(joint, mInitialSpringLength, OnSphere(centre, clearance, tip));
        }
    }
    return tip;
}

}  // namespace lk
