// The interpreter behind the web console: its output, the history of typed lines, and recent entries of the log. All
// that it keeps is HTML. Any thread may use it, except where a comment says otherwise.
#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <mutex>

#include "devtools/console/command_tree.h"
#include "engine/core/log.h"

namespace lk {

class Console {
public:
    // Where typed lines go: to the command they name, or else all of them to "lua", "luam" or "log".
    enum State { STATE_NONE, STATE_LUA, STATE_LUA_MAIN, STATE_TAIL };
    enum class LogList { Plain, Errors, Warnings, All };

    static constexpr size_t MAX_LINES = 300;
    static constexpr size_t MAX_HISTORY = 50;
    static constexpr const char* COMMAND_OUTPUT_PREFIX = "> ";
    // Of each log file on disk, whose older part then has as much again, and the runs whose files are kept: this one
    // and the one before. A line longer than a file is cut to its length.
    static constexpr std::uintmax_t kMostLogFileBytes = 512 << 10;
    static constexpr size_t kKeptRuns = 2;
    static constexpr const char* kOlderPart = ".old";
    // Log entries that hold one of these two are copied to the output. The second is the main thread's.
    static constexpr const char* EXCEPTION_KEY = "exception";
    static inline std::string LUA_FILTER_KEY;

    static inline std::atomic<State> CurrentState = STATE_NONE;

    static Console& Instance();

    // One entry of the output, of plain text and of HTML.
    void Log(std::string_view text) { LogMarkup(Escape(text)); }
    void LogMarkup(std::string_view html);
    void LogCommand(std::string_view line);
    std::string Output() const;
    // The output and the kept log, not the history.
    void Clear();
    static std::string Escape(std::string_view text);

    // Waits for a command that needs the main thread, and throws what the command throws.
    void Run(const std::string& line);
    // Lists the choices in the output when there are several.
    std::string Complete(std::string_view partial);
    // 0 is the newest.
    std::optional<std::string> PreviousCommand(int index) const;
    // Throws for an empty name.
    void RegisterCommand(CommandAttribute command);
    std::vector<CommandAttribute> Commands() const;

    // Copies the newest entries of the kept log to the output.
    void PrintLog(LogList list, size_t count);

    // Main thread only.

    // Keeps the line, and appends it to this run's log files.
    void LogCallback(const LogLine& line);
    // The game's clock belongs to the main thread, so entries bear the time of the last call.
    void NoteTime();

private:
    using Lines = std::deque<std::string>;

    Console();
    Lines& LinesOf(LogList list);
    void File(LogKind kind, const std::string& html);
    void AppendToFile(std::string_view suffix, std::string_view line);
    static void RemoveLogsOfEarlierRuns(const std::string& folder, const std::string& thisRun);

    mutable std::recursive_mutex mLock;
    CommandTree m_commands;
    Lines m_output, m_history;
    Lines m_vessalog, m_vessaloge, m_vessalogw, m_vessaloga;
    std::string mNow;
    // In the names of the log files.
    std::string _dataString;
    // Bytes in each of this run's log files.
    std::map<std::string, std::uintmax_t> mLogFileBytes;
};

}  // namespace lk
