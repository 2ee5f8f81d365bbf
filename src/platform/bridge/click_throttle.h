// Lets a click through only when enough real time has passed since the last one that was let through.
#pragma once

#include <map>
#include <string>

#include "engine/time/time.h"

namespace lk {

class ClickThrottle {
public:
    static constexpr std::string_view kDefaultKey = "_default_";

    bool CanClick(std::string_view key, float seconds) {
        const double now = Time::Real();
        const auto [last, isFirst] = mLastPassed.try_emplace(std::string(key), now);
        if (!isFirst && static_cast<float>(now - last->second) <= seconds) return false;
        last->second = now;
        return true;
    }

private:
    std::map<std::string, double> mLastPassed;
};

}  // namespace lk
