/*
 * Moves a node on a sine wave about the placement it had in OnStart. Every step is worked out from
 * that rest, so errors do not add up.
 */
#include "engine/animation/sway.h"

#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(Sway);

void Sway::Describe(Fields& f) {
    f("move", move);
    f("turn", turn);
    f("scale", scale);
    f("period", period);
    f("phase", phase);
    f("spin", spin);
}

void Sway::OnStart() {
    mRestPosition = node->LocalPosition();
    mRestRotation = node->LocalRotation();
    mRestScale = node->LocalScale();
    // The fraction comes from where the node stands in the world: (1, 1, 0) starts at 0.98 of a
    // swing.
    if (!phase) phase = glm::fract(glm::dot(node->Position(), Vec3(0.37f, 0.61f, 0.23f)));
}

void Sway::OnAnimate() {
    mTime += Time::kDelta;
    // Without a period there is no swing, but the spin goes on.
    const auto swing = static_cast<float>(period > 0 ? std::sin(2 * kPi * (mTime / period + phase.value_or(0))) : 0);
    if (move != Vec3(0)) node->SetLocalPosition(mRestPosition + move * swing);
    if (scale != Vec3(0)) node->SetLocalScale(mRestScale * (1.0f + scale * swing));
    if (turn != 0 || spin != 0) {
        // The spin is wrapped as a double before it becomes a float, which would turn ever coarser
        // as the angle grew.
        node->SetLocalRotation(mRestRotation *
                               Euler(0, 0, turn * swing + static_cast<float>(std::fmod(spin * mTime, 360))));
    }
}

}  // namespace lk
