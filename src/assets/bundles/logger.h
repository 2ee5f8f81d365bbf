// The errors of asset delivery. One with a code of its own is remembered for the run, and fails a start-up.
#pragma once

#include <string>
#include <vector>

namespace lk::QVLibraryVessaAssetBundle {

enum class ErrorCode { None, HttpOrNetworkError, NotFound, ManifestNull, ExceptionError, NotDefined, NotInitialized };

struct ErrorInfo {
    ErrorCode code;
    std::string msg;
};

namespace Logger {

// The last that was neither None nor NotDefined.
ErrorCode StickyCode();
// Those that came while the log was on.
const std::vector<ErrorInfo>& ErrorInfos();

void LogError(const std::string& msg, ErrorCode code = ErrorCode::NotDefined);

}  // namespace Logger
}  // namespace lk::QVLibraryVessaAssetBundle
