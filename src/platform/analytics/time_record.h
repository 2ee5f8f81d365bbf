// A stopwatch on the wall clock, which adds up what it measures.
#pragma once

#include "engine/time/time.h"

namespace lk {

class TimeRecord {
public:
    void StartRecord() { mStart = Time::LocalNow(); }
    // Seconds since the start.
    double GetTime() const { return static_cast<double>(Time::LocalNow().ToMillis() - mStart.ToMillis()) / 1000; }

    // Adds them to the total and starts again.
    void RecordTime() {
        mTotalSeconds += GetTime();
        StartRecord();
    }
    double GetRecordTime() const { return mTotalSeconds; }
    void ResetRecordTime() { mTotalSeconds = 0; }

private:
    DateTime mStart{1, 1, 1};
    double mTotalSeconds = 0;
};

}  // namespace lk
