// How a flag is spelt in log lines and analytics events.
#pragma once

namespace lk {

constexpr const char* BoolText(bool flag) { return flag ? "True" : "False"; }

}  // namespace lk
