// Switches the log on and collects its lines, for as long as it lives.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace lk {

class LogLines : Object {
public:
    LogLines() {
        Log::SetEnabled(true);
        Log::OnLine().Add(Owner(this), [this](const LogLine& line) { mLines.push_back(line.text); });
    }

    // How many lines contain the text.
    int Count(std::string_view text) const {
        return static_cast<int>(
            std::ranges::count_if(mLines, [&](const auto& line) { return line.find(text) != line.npos; }));
    }

    // How many lines are the text alone.
    int CountWhole(std::string_view text) const { return static_cast<int>(std::ranges::count(mLines, text)); }

    // All of them, in order.
    const std::vector<std::string>& Lines() const { return mLines; }

private:
    std::vector<std::string> mLines;
};

}  // namespace lk
