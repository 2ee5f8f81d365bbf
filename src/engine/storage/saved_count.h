// Counting on from a saved number, which may be anything at all.
#pragma once

#include <algorithm>
#include <limits>

namespace lk {

constexpr int OneMore(int savedCount) { return std::clamp(savedCount, 0, std::numeric_limits<int>::max() - 1) + 1; }

}  // namespace lk
