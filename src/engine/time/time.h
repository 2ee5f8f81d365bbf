// The one clock. Logic ticks at a fixed 60 Hz; real time and the date come from an injected Clock.
#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace lk {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since start-up. Never runs backwards, and runs on while the game is paused.
    virtual double Monotonic() const = 0;
    virtual std::int64_t UnixMillis() const = 0;
    virtual int UtcOffsetSeconds() const = 0;
    // Called before each tick.
    virtual void OnTick() {}
};

// The clock of tests and the playtest tool: it moves only with the ticks, in a zone with no offset.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(DateTime start = {2026, 3, 7, 12}) : mStartMillis(start.ToMillis()) {}

    double Monotonic() const override;
    std::int64_t UnixMillis() const override;
    int UtcOffsetSeconds() const override { return 0; }
    void OnTick() override { ++mTicks; }

    // Real time passes without any tick, as while the game is paused.
    void Skip(double seconds) { mSkipped += seconds; }
    // Changes the date alone, as a player does in the system's settings.
    void ShiftDate(double seconds) { mStartMillis += static_cast<std::int64_t>(seconds * 1000); }

private:
    std::int64_t mStartMillis;
    std::int64_t mTicks = 0;
    double mSkipped = 0;
};

namespace Time {

inline constexpr int kTicksPerSecond = 60;
// Seconds of game time in a tick.
inline constexpr float kDelta = 1.0f / kTicksPerSecond;

// Ticks since start-up.
std::int64_t Frame();
// Seconds of game time since start-up. Stands still while the game is paused or held.
double Now();
// Clock::Monotonic.
double Real();

std::int64_t UnixMillis();
std::int64_t UnixSeconds();
int UtcOffsetSeconds();
DateTime LocalNow();
DateTime UtcNow();

// For the frame loop.
void Begin(Clock& clock);
void Advance(bool held);

}  // namespace Time
}  // namespace lk
