/*
 * Keeps two integer tick counts and asks the installed Clock for real time and the date. Begin
 * stores only a pointer, so its clock must outlive every later call here; Advance moves that clock
 * before the counts.
 */
#include "engine/time/time.h"

namespace lk {

double SteppedClock::Monotonic() const { return static_cast<double>(mTicks) / Time::kTicksPerSecond + mSkipped; }

std::int64_t SteppedClock::UnixMillis() const {
    // Multiplying before dividing drops less than a millisecond in total, however many ticks pass:
    // 1 tick gives 16, 3 give 50.
    return mStartMillis + mTicks * 1000 / Time::kTicksPerSecond + static_cast<std::int64_t>(mSkipped * 1000);
}

namespace Time {

namespace {

SteppedClock sStandingClock;
Clock* sClock = &sStandingClock;
std::int64_t sFrame = 0;
std::int64_t sGameTicks = 0;

}  // namespace

std::int64_t Frame() { return sFrame; }
// Dividing a count, instead of summing kDelta, lets no rounding error build up.
double Now() { return static_cast<double>(sGameTicks) / kTicksPerSecond; }
double Real() { return sClock->Monotonic(); }

std::int64_t UnixMillis() { return sClock->UnixMillis(); }
std::int64_t UnixSeconds() { return UnixMillis() / 1000; }
int UtcOffsetSeconds() { return sClock->UtcOffsetSeconds(); }
DateTime LocalNow() { return UtcNow().AddSeconds(UtcOffsetSeconds()); }
DateTime UtcNow() { return DateTime::FromMillis(UnixMillis()); }

void Begin(Clock& clock) {
    sClock = &clock;
    sFrame = sGameTicks = 0;
}

void Advance(bool held) {
    sClock->OnTick();
    ++sFrame;
    if (!held) ++sGameTicks;
}

}  // namespace Time
}  // namespace lk
