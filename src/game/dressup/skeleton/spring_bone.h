// A bone that swings: its tip is a point with inertia, drawn back to its rest direction and kept out of spheres.
#pragma once

#include <span>

#include "engine/scene/node.h"

namespace lk {

// Radii and forces are in world units, and forces count per tick.
struct SpringCollider {
    float Radius = 0.5f;
    Ref<Node> transform;

    void Describe(Fields& f);
};

class SpringBone {
public:
    // The tip, a child of the bone.
    Ref<Node> FixTransform;
    Ref<Node> transform;
    float Stiffness = 1;
    float Radius = 0.05f;
    float Drag = 1;
    // How far the bone follows its tip, from 0 to 1.
    float DynamicRatio = 1;
    // Off, the tip goes on swinging but the bone is not turned.
    bool IsEnable = true;

    // Takes the present pose as the one to rest in.
    void ResetPosture();
    void UpdateSpring(float dynamicRatio, Vec3 gravity, float dragScale, float StiffnessScale,
                      std::span<const SpringCollider> colliders);
    // In the world.
    Vec3 Tip() const { return mCurrReferencePos; }

    void Describe(Fields& f);

private:
    Vec3 Constrain(Vec3 tip, std::span<const SpringCollider> colliders) const;

    Quat mInitialLocalRotation{1, 0, 0, 0};
    // The direction of the tip in the bone's own space.
    Vec3 mInitialLocalRecover{0};
    Vec3 mCurrReferencePos{0}, mPrevReferencePos{0};
    float mInitialSpringLength = 0;
};

}  // namespace lk
