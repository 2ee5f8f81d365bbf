#include "assets/bundles/logger.h"

#include "engine/core/log.h"

namespace lk::QVLibraryVessaAssetBundle::Logger {

namespace {

ErrorCode sCode = ErrorCode::None;
std::vector<ErrorInfo> sInfos;

}  // namespace

ErrorCode StickyCode() { return sCode; }

const std::vector<ErrorInfo>& ErrorInfos() { return sInfos; }

void LogError(const std::string& msg, ErrorCode code) {
    if (code != ErrorCode::None && code != ErrorCode::NotDefined) sCode = code;
    Log::Error("{}", msg);
    if (Log::IsEnabled()) sInfos.push_back({code, msg});
}

}  // namespace lk::QVLibraryVessaAssetBundle::Logger
