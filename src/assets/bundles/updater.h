// The bundle manager's frame clock, which also drives the download queue.
#pragma once

#include "engine/time/frame_budget.h"

namespace lk {

class Updater {
public:
    void Update();
    // This frame's time is spent, so heavy work should wait for the next.
    bool Busy() const { return mBudget.IsSpent(); }

private:
    FrameBudget mBudget;
};

}  // namespace lk
