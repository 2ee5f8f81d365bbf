/*
 * Writes each error to the log, and keeps its code and text for those who ask later.
 */
#include "assets/bundles/logger.h"

#include "engine/core/log.h"

namespace lk::QVLibraryVessaAssetBundle::Logger {

namespace {

using Code = QVLibraryVessaAssetBundle::ErrorCode;

Code sCode = Code::None;
std::vector<ErrorInfo> sInfos;

}  // namespace

Code ErrorCode() { return sCode; }

const std::vector<ErrorInfo>& ErrorInfos() { return sInfos; }

void LogError(const std::string& msg, Code code) {
    // Nothing here sets the code back to None, so a later error without a code cannot hide an
    // earlier one.
    if (code != Code::None && code != Code::NotDefined) sCode = code;
    Log::Error("{}", msg);
    if (Log::IsEnabled()) sInfos.push_back({code, msg});
}

}  // namespace lk::QVLibraryVessaAssetBundle::Logger
