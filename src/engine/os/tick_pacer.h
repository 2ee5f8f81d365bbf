// Turns the real time between frames into a number of ticks.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace lk {

class TickPacer {
public:
    // Beyond this the game slows down, instead of falling ever further behind.
    static constexpr int kMaxCatchUp = 4;
    // For a screen whose ticks cost little and whose movements should keep their time through slow frames: a quarter
    // of a second.
    static constexpr int kMaxCatchUpKeepingTime = 15;

    int TicksFor(double elapsedSeconds, int mostTicks = kMaxCatchUp) {
        const double elapsed = elapsedSeconds * Time::kTicksPerSecond;
        mOwed += elapsed;
        const double due = std::floor(mOwed + kSlack);
        mOwed -= due;
        // A 60 Hz display has drifted to the boundary between two ticks, where it would stutter: move away from it.
        if (due != 1 && std::abs(elapsed - 1) < kJitter) mOwed = 0;
        return static_cast<int>(std::min<double>(due, mostTicks));
    }

    double SecondsToNextTick() const { return (1 - kSlack - mOwed) / Time::kTicksPerSecond; }

private:
    // In ticks: how early a tick may run, and how far from one tick a frame of a 60 Hz display may be.
    static constexpr double kSlack = 0.5, kJitter = 0.1;

    double mOwed = 0;
};

}  // namespace lk
