// Keeps a node gently moving about the placement that it starts with: a swinging lantern, a bobbing boat, turning rays.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

// It overwrites the properties that it moves, so give it a node that nothing else moves in the same way.
class Sway : public Component {
public:
    // How far it goes to each side: in position, in degrees about z, and as a share of its scale.
    Vec3 move{0};
    float turn = 0;
    Vec3 scale{0};
    // Seconds for one swing there and back.
    float period = 2;
    // The share of a swing at which it starts. Without one, neighbours are put out of step.
    std::optional<float> phase;
    // Degrees a second about z, on and on.
    float spin = 0;

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnAnimate() override;

private:
    Vec3 mRestPosition, mRestScale;
    Quat mRestRotation;
    double mTime = 0;
};

}  // namespace lk
