// The log stream. An error line is only a line; what should never happen is a fault (faults.h).
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace lk {

enum class LogKind { Info, Warning, Error, Fault };

struct LogLine {
    LogKind kind = LogKind::Info;
    std::string text;
};

namespace Log {

bool IsEnabled();
void SetEnabled(bool enabled);

// Lines go to `file`, and with `toTerminal` also to standard error.
void Open(const std::string& file, bool toTerminal);

// May be called from any thread.
void Write(LogKind kind, std::string_view text);
// Also while the log is switched off.
void WriteAlways(LogKind kind, std::string_view text);

// Raised for the lines that the main thread writes, with their markup: the log console draws it.
Event<const LogLine&>& OnLine();

// The text without the rich-text tags that lines use for colour (<color=…>, <b>, <i>, <size=…> and their ends), as the
// file and the terminal get it. Anything else between angle brackets stays.
std::string WithoutMarkup(std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled()) Write(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace lk
