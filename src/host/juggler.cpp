/*
 * Places each child from a single clock and its sibling index, keeping no state per child, so
 * children may come and go between frames.
 */
#include "host/juggler.h"

#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(Juggler);

namespace {

constexpr float kThrowShare = 0.7f;

}  // namespace

void Juggler::Describe(Fields& f) {
    f("reach", mReach);
    f("throwHeight", mThrowHeight);
    f("passHeight", mPassHeight);
    f("period", mPeriod);
}

void Juggler::OnAnimate() {
    mTime += Time::kDelta;
    Place();
}

void Juggler::Place() {
    const auto count = static_cast<float>(node->ChildCount());
    for (Node* thing : node->ChildrenView()) {
        // Spreads the children evenly over the lap: three of them with a period of 1.5 follow each
        // other by 0.5 seconds.
        const float lap = glm::fract(mTime / mPeriod + static_cast<float>(thing->SiblingIndex()) / count);
        const bool isThrown = lap < kThrowShare;
        // From 0 in the left hand to 1 in the right.
        const float across = isThrown ? lap / kThrowShare : (1 - lap) / (1 - kThrowShare);
        // A parabola, 0 at both hands and full height midway, where across is 0.5.
        const float height = 4 * across * (1 - across) * (isThrown ? mThrowHeight : mPassHeight);
        thing->SetAnchoredPosition({Lerp(-mReach, mReach, across), height});
        // The turn ends at -360, which looks like 0, so the catch shows no jump.
        thing->SetLocalRotation(Euler(0, 0, isThrown ? -360 * across : 0));
    }
}

}  // namespace lk
