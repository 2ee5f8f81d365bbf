// Lets loose parts, such as long hair, swing after the animation has posed the body.
#pragma once

#include "game/dressup/skeleton/spring_bone.h"

namespace lk {

class SpringSkeleton : public Component {
public:
    Vec3 Gravity{0, -0.0001f, 0};
    // A breeze: the span of a pull that wanders.
    Vec3 RandomGravity{0};
    float RandomGravitySpeed = 1;
    // Factors on each bone's own values.
    float StiffnessScale = 0.01f;
    float DynamicRatio = 1;
    float DragScale = 0.4f;

    std::vector<SpringCollider>& SpringColliders() { return mSpringColliders; }
    // Parents before their children.
    std::vector<SpringBone>& SpringBones() { return mSpringBones; }

    void SetEnable(bool isEnable);
    // Multiplies every radius, anew at each call.
    void SetScale(float scale);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::vector<SpringCollider> mSpringColliders;
    std::vector<SpringBone> mSpringBones;
};

}  // namespace lk
