// Juggles its node's children: each is thrown high from left to right, and passed back low.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

class Juggler : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override { Place(); }
    void OnAnimate() override;

private:
    void Place();

    // From the node to either hand, and the heights of the throw and of the pass.
    float mReach = 200, mThrowHeight = 400, mPassHeight = 80;
    // Seconds for one thing to come round.
    float mPeriod = 1.5f;

    float mTime = 0;
};

}  // namespace lk
