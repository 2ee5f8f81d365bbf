// The promotion's own log lines, which a hidden tap sequence switches on. Each begins "PROMOTE: ".
#pragma once

#include <exception>
#include <string_view>

namespace lk::QVPromote {

inline bool isPromoteLogEnabled = false;

struct PromoteLog {
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogError(const std::exception& exception);
};

}  // namespace lk::QVPromote
