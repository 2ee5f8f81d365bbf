// Shared waits for routines, and two stamps of the local time.
#pragma once

#include <string>

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace lk::G {

inline constexpr Seconds QuarterSeconds{0.25f};
inline constexpr Seconds HalfSeconds{0.5f};
inline constexpr Seconds OneSecond{1};
inline constexpr Seconds TwoSeconds{2};
inline constexpr Seconds ThreeSeconds{3};
inline constexpr Seconds FiveSeconds{5};
inline constexpr Seconds TenSeconds{10};

inline std::string GetDateString() { return Time::LocalNow().Format("y-M-d"); }
inline std::string GetTimeString() { return Time::LocalNow().Format("y-M-d-H-m-s"); }

}  // namespace lk::G
