// How values are written into the one text that goes with an action code.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace lk::NativeText {

inline std::string Of(bool flag) { return flag ? "1" : "0"; }
inline std::string Of(const auto& value) { return fmt::format("{}", value); }
inline std::string TwoDecimals(float value) { return fmt::format("{:.2f}", value); }

std::string Join(std::string_view separator, const auto& first, const auto&... rest) {
    std::string text = Of(first);
    (text.append(separator).append(Of(rest)), ...);
    return text;
}

}  // namespace lk::NativeText
