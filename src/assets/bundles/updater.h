// The bundle manager's frame clock, which also drives the download queue.
#pragma once

namespace lk {

class Updater {
public:
    void Update();
    // This frame's time is spent, so heavy work should wait for the next.
    bool Busy() const;

private:
    double mRealTimeAtFrameStart = 0;
};

}  // namespace lk
