/*
 * Sends lines to spdlog without their markup and to OnLine with it. Until Open has made the
 * logger, up to 200 lines wait in a list, and Open writes them out before it puts the logger in
 * place.
 */
#include "engine/core/log.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace lk::Log {

namespace {

// 2 MiB. One older file is kept beside the current one.
constexpr size_t kMostFileBytes = 2 << 20;

std::atomic<bool> sEnabled = true;
std::unique_ptr<spdlog::logger> sLogger;
const std::thread::id kMainThread = std::this_thread::get_id();
// What happened before the log was open, such as a save mended while the engine starts: written once it opens.
constexpr size_t kMostEarlyLines = 200;
std::mutex sEarlyMutex;
std::vector<LogLine> sEarlyLines;

spdlog::level::level_enum LevelOf(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return spdlog::level::info;
        case LogKind::Warning: return spdlog::level::warn;
        case LogKind::Error: return spdlog::level::err;
        case LogKind::Fault: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

// Takes what stands between the brackets: "/color", "size=20" and "b" are tags, while "b=1" is
// not, as only color and size take a value.
bool IsTag(std::string_view tag) {
    if (tag.starts_with('/')) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    const bool takesValue = name.size() < tag.size();
    return name == "color" || name == "size" || (!takesValue && (name == "b" || name == "i"));
}

}  // namespace

// Pairs each closing bracket with the nearest opening one before it, so a stray opening bracket
// ahead of a tag stays in the text.
std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (size_t close; (close = text.find('>')) != std::string_view::npos; text.remove_prefix(close + 1)) {
        const size_t open = text.rfind('<', close);
        const bool isTag = open != std::string_view::npos && IsTag(text.substr(open + 1, close - open - 1));
        plain += text.substr(0, isTag ? open : close + 1);
    }
    return plain += text;
}

bool IsEnabled() { return sEnabled; }

void SetEnabled(bool enabled) { sEnabled = enabled; }

void Open(const std::string& file, bool toTerminal) {
    auto logger = std::make_unique<spdlog::logger>("game");
    logger->sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kMostFileBytes, 1));
    if (toTerminal) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger->set_pattern("%T.%e %L %v");
    // Warnings and worse reach the file at once; info lines may sit in the buffer for a while.
    logger->flush_on(spdlog::level::warn);
    logger->set_error_handler([](const std::string&) {});  // A full disk must not flood the terminal.
    // The lock covers both steps, so no line can join the early list after it has been emptied.
    const std::lock_guard lock(sEarlyMutex);
    for (const LogLine& line : std::exchange(sEarlyLines, {})) logger->log(LevelOf(line.kind), line.text);
    sLogger = std::move(logger);
}

void Write(LogKind kind, std::string_view text) {
    if (sEnabled || kind == LogKind::Fault) WriteAlways(kind, text);
}

void WriteAlways(LogKind kind, std::string_view text) {
    if (sLogger) {
        sLogger->log(LevelOf(kind), WithoutMarkup(text));
    } else {
        const std::lock_guard lock(sEarlyMutex);
        if (sLogger) {
            sLogger->log(LevelOf(kind), WithoutMarkup(text));
        } else if (sEarlyLines.size() < kMostEarlyLines) {
            sEarlyLines.push_back({kind, WithoutMarkup(text)});
        }
    }

    static bool raising = false;  // A listener may log, too.
    // The thread is checked first, so only the main thread touches the plain bool. A line logged
    // by a listener is written but not raised, or it would recurse; the same goes for the fault
    // reported when a listener throws.
    if (std::this_thread::get_id() != kMainThread || raising) return;
    raising = true;
    OnLine().Raise({kind, std::string(text)});
    raising = false;
}

Event<const LogLine&>& OnLine() {
    // Made on first use, so that static initialisers elsewhere can already subscribe.
    static Event<const LogLine&> event;
    return event;
}

}  // namespace lk::Log
