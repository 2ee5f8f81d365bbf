// The machine's own clock and time zone.
#pragma once

#include "engine/time/time.h"

namespace lk {

class SystemClock : public Clock {
public:
    SystemClock();

    double Monotonic() const override;
    std::int64_t UnixMillis() const override;
    int UtcOffsetSeconds() const override;

private:
    double mStart;
};

}  // namespace lk
