// Tells work that is spread over frames when this frame's real time is spent.
#pragma once

#include "engine/time/time.h"

namespace lk {

class FrameBudget {
public:
    // Once in each frame.
    void Restart() { mStart = Time::Real(); }
    bool IsSpent() const { return Time::Real() - mStart > kSeconds; }

private:
    static constexpr double kSeconds = 0.016;

    double mStart = 0;
};

}  // namespace lk
