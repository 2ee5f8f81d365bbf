// The errors of asset delivery. One with a code of its own is remembered for the run, and fails a start-up.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace lk::QVLibraryVessaAssetBundle {

enum class ErrorCode { None, HttpOrNetworkError, NotFound, ManifestNull, ExceptionError, NotDefined, NotInitialized };

struct ErrorInfo {
    ErrorCode code;
    std::string msg;
};

namespace Logger {

// Those that came while the log was on.
const std::vector<ErrorInfo>& ErrorInfos();

void LogError(const std::string& msg, ErrorCode code = ErrorCode::NotDefined);
inline void LogError(ErrorCode code, const std::string& msg) { LogError(msg, code); }
// These three format "{0}" style; the error goes with NotDefined.
template <class... Args>
    requires(sizeof...(Args) > 0 && !(std::is_same_v<std::decay_t<Args>, ErrorCode> || ...))
void LogError(fmt::format_string<Args...> msg, Args&&... args) {
    LogError(fmt::format(msg, std::forward<Args>(args)...), ErrorCode::NotDefined);
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> msg, Args&&... args) {
    ::lk::Log::Warning("{}", fmt::format(msg, std::forward<Args>(args)...));
}
template <class... Args>
void Log(fmt::format_string<Args...> msg, Args&&... args) {
    ::lk::Log::Info("{}", fmt::format(msg, std::forward<Args>(args)...));
}

// The sticky code: the last that was neither None nor NotDefined.
QVLibraryVessaAssetBundle::ErrorCode ErrorCode();

}  // namespace Logger
}  // namespace lk::QVLibraryVessaAssetBundle
