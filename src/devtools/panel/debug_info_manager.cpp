/*
 * Stamps log lines with the time, keeps the latest of them and joins them into one text on demand.
 */
#include "devtools/panel/debug_info_manager.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/time/time.h"

namespace lk {

DebugInfoManager& DebugInfoManager::Instance() {
    static DebugInfoManager instance;
    return instance;
}

std::string DebugInfoManager::LogWithFormat(std::string_view msg) {
    return fmt::format("{} {}\n", GetTimeNowString(), msg);
}

std::string DebugInfoManager::GetTimeNowString() { return Time::LocalNow().Format("HH:mm:ss"); }

void DebugInfoManager::CappedLog::Record(std::string_view msg) {
    // Tested before adding, so a limit of 100 holds up to 101 lines.
    if (lines.size() > limit) lines.pop_front();
    lines.push_back(LogWithFormat(msg));
    // References handed out by Content end here.
    content.reset();
}

const std::string& DebugInfoManager::CappedLog::Content() {
    if (!content) content = Strings::Join({lines.begin(), lines.end()}, "\n");
    return *content;
}

}  // namespace lk
