#include "engine/os/system_clock.h"

#include <chrono>
#include <ctime>

namespace lk {

namespace {

// Unlike the steady clock, this one counts the time for which the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

SystemClock::SystemClock() : mStart(SecondsSinceBoot()) {}

double SystemClock::Monotonic() const { return SecondsSinceBoot() - mStart; }

std::int64_t SystemClock::UnixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace lk
