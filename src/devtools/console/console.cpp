/*
 * Runs typed lines as commands and collects their output together with the game's log. Run splits
 * a line according to CurrentState, finds the command in the tree and calls it here or on the main
 * thread. LogCallback takes the log's lines, which File keeps in capped lists and on disk, and
 * copies some of them to the output. One recursive lock guards the lists, the command tree and the
 * time stamp, so methods that hold it can call one another.
 */
#include "devtools/console/console.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "devtools/console/console_commands.h"
#include "devtools/console/console_server.h"
#include "engine/core/strings.h"
#include "engine/os/diagnostics.h"
#include "engine/time/time.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk {

namespace {

namespace fs = std::filesystem;

void AppendCapped(std::deque<std::string>& lines, std::string line) {
    lines.push_back(std::move(line));
    if (lines.size() > Console::MAX_LINES) lines.pop_front();
}

std::vector<std::string> SplitIntoTokens(const std::string& line) {
    static const std::regex kToken(R"re("([^"]*)"|(\S+))re");
    std::vector<std::string> tokens;
    for (std::sregex_iterator match(line.begin(), line.end(), kToken), end; match != end; ++match) {
        // Just one of the two groups matches and the other is empty, so joining them gives the
        // token without its quotes: say "a b" becomes the two tokens say and a b.
        tokens.push_back(match->str(1) + match->str(2));
        Log::Info("{}", tokens.back());
    }
    return tokens;
}

// In a mode the whole line becomes one argument of the mode's command, with spaces and quotes
// intact. The prefix is taken out first, so that in the log mode both "exit" and "log exit" give
// "log" with "exit".
std::vector<std::string> TokensOf(const std::string& line, Console::State state) {
    switch (state) {
        case Console::STATE_LUA: return {"lua", Strings::Replace(line, "lua ", "")};
        case Console::STATE_LUA_MAIN: return {"luam", Strings::Replace(line, "lua ", "")};
        case Console::STATE_TAIL: return {"log", Strings::Replace(line, "log ", "")};
        case Console::STATE_NONE: break;
    }
    return SplitIntoTokens(line);
}

// How the log's kinds are kept. The class is one of console.css.
struct Filing {
    const char* styleClass;
    Console::LogList list;
    const char* fileSuffix;
};

Filing FilingOf(LogKind kind) {
    switch (kind) {
        case LogKind::Warning: return {"Warning", Console::LogList::Warnings, "_warning"};
        case LogKind::Error: return {"Error", Console::LogList::Errors, "_error"};
        // Faults share the list and the file of errors; only their style differs.
        case LogKind::Fault: return {"Exception", Console::LogList::Errors, "_error"};
        case LogKind::Info: break;
    }
    return {"Log", Console::LogList::Plain, ""};
}

}  // namespace

Console::Console() {
    // Registers on this object directly, since Instance() must not be entered again while its
    // static object is still being built.
    for (CommandAttribute& command : ConsoleCommands::BuiltIn()) RegisterCommand(std::move(command));
}

Console& Console::Instance() {
    static Console console;
    return console;
}

std::string Console::Escape(std::string_view text) {
    // The ampersand has to go first; after the others it would turn "&lt;" into "&amp;lt;".
    return Strings::Replace(Strings::Replace(Strings::Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

void Console::LogMarkup(std::string_view html) {
    const std::lock_guard lock(mLock);
    AppendCapped(m_output, fmt::format("{} : {}", mNow, html));
}

void Console::LogCommand(std::string_view line) { LogMarkup(COMMAND_OUTPUT_PREFIX + Escape(line)); }

std::string Console::Output() const {
    const std::lock_guard lock(mLock);
    return Strings::Join({m_output.begin(), m_output.end()}, "\n");
}

void Console::Clear() {
    const std::lock_guard lock(mLock);
    for (Lines* lines : {&m_output, &m_vessalog, &m_vessaloge, &m_vessalogw, &m_vessaloga}) lines->clear();
}

void Console::Run(const std::string& line) {
    const std::vector<std::string> tokens = TokensOf(line, CurrentState);
    std::unique_lock lock(mLock);
    LogCommand(line);
    // The line is remembered before it is looked up, so unknown commands can be recalled too.
    m_history.push_front(line);
    if (m_history.size() > MAX_HISTORY) m_history.pop_back();
    const std::optional<CommandTree::Call> call = m_commands.Find(tokens);
    // The lock is let go before the command runs. A command for the main thread makes this thread
    // wait, and the main thread may itself need the lock to log, so holding it would block both.
    // The call is a copy, so it stays valid if the command is replaced meanwhile.
    lock.unlock();

    if (!call) return Log("command not found");
    // Borrows call from this frame, which is sound only because Invoke waits until the command is
    // done.
    const auto run = [&] { call->command.m_callback(call->arguments); };
    call->command.m_runOnMainThread ? ConsoleServer::Invoke(run) : run();
}

std::string Console::Complete(std::string_view partial) {
    const std::lock_guard lock(mLock);
    const CommandTree::Completion completion = m_commands.Complete(partial);
    if (!completion.choices.empty()) LogCommand(completion.stem);
    for (const std::string& choice : completion.choices) Log(choice);
    return completion.line;
}

std::optional<std::string> Console::PreviousCommand(int index) const {
    const std::lock_guard lock(mLock);
    if (index < 0 || index >= std::ssize(m_history)) return std::nullopt;
    return m_history[index];
}

void Console::RegisterCommand(CommandAttribute command) {
    if (command.m_command.empty()) throw std::invalid_argument("Command String cannot be empty");
    const std::lock_guard lock(mLock);
    m_commands.Add(std::move(command));
}

std::vector<CommandAttribute> Console::Commands() const {
    const std::lock_guard lock(mLock);
    return m_commands.All();
}

Console::Lines& Console::LinesOf(LogList list) {
    switch (list) {
        case LogList::Plain: return m_vessalog;
        case LogList::Errors: return m_vessaloge;
        case LogList::Warnings: return m_vessalogw;
        case LogList::All: break;
    }
    return m_vessaloga;
}

void Console::PrintLog(LogList list, size_t count) {
    const std::lock_guard lock(mLock);
    const Lines& lines = LinesOf(list);
    // Capping the count first keeps the unsigned subtraction from wrapping: 300 lines and a count
    // of 20 start at 280, and a count of 500 starts at 0.
    for (size_t i = lines.size() - std::min(count, lines.size()); i < lines.size(); ++i) LogMarkup(lines[i]);
}

void Console::NoteTime() {
    const std::lock_guard lock(mLock);
    mNow = Time::LocalNow().Format("yyyy-MM-dd HH:mm:ss");
}

void Console::LogCallback(const LogLine& line) {
    // Comes first, so that what is logged below bears the present time.
    NoteTime();
    const std::string stackTrace = Diagnostics::StackTrace();
    if (stackTrace.empty()) Log("No stacktrace string found");
    const std::string entry =
        fmt::format("<span class='{}'>{}\n{}</span>", FilingOf(line.kind).styleClass, Escape(line.text), stackTrace);
    // Plain information is filed without its stack trace; other kinds are filed with it.
    File(line.kind, line.kind == LogKind::Info ? Escape(line.text) : entry);

    const bool isFiltered = !LUA_FILTER_KEY.empty() && Strings::Contains(line.text, LUA_FILTER_KEY);
    if (isFiltered || CurrentState == STATE_TAIL || Strings::Contains(line.text, EXCEPTION_KEY)) LogMarkup(entry);
}

void Console::File(LogKind kind, const std::string& html) {
    const std::lock_guard lock(mLock);
    // Each entry is kept twice, in the list and file of everything and in those of its kind.
    const std::string line = fmt::format("\n{} : {}\n", mNow, html);
    AppendCapped(m_vessaloga, line);
    AppendCapped(LinesOf(FilingOf(kind).list), line);
    AppendToFile("_all", line);
    AppendToFile(FilingOf(kind).fileSuffix, line);
}

// The log files are bounded on disk, however long the console stays on: each file passes to its older part once it
// reaches kMostLogFileBytes, which replaces the older part before, and the files of runs before the last are removed.
void Console::AppendToFile(std::string_view suffix, std::string_view line) {
    line = line.substr(0, kMostLogFileBytes);
    const std::string folder = Platform::PERSISTENT_DATA_PATH();
    // The first line written fixes the time stamp in this run's file names, and old runs are
    // cleared away only then.
    if (_dataString.empty()) {
        _dataString = Time::LocalNow().Format("yyyy_MM_dd_HH_mm_ss");
        FileHelper::ConfirmDirectory(folder);
        RemoveLogsOfEarlierRuns(folder, _dataString);
    }
    const std::string file = fmt::format("{}/Vessa_{}{}.log", folder, _dataString, suffix);
    const auto [bytes, isNew] = mLogFileBytes.try_emplace(file, 0);
    std::error_code error;
    // The size is asked of the disk once for each file and counted in memory from then on.
    if (isNew) {
        const std::uintmax_t present = fs::file_size(file, error);
        bytes->second = error ? 0 : present;
    }
    // With the limit of 524288 bytes, a file of 524000 is set aside before a line of 400. An empty
    // file never is, and the cut above makes sure that any line fits into one.
    if (bytes->second > 0 && bytes->second + line.size() > kMostLogFileBytes) {
        fs::rename(file, fmt::format("{}/Vessa_{}{}{}.log", folder, _dataString, suffix, kOlderPart), error);
        // If the file cannot be renamed it is deleted, so that the limit holds all the same.
        if (error) fs::remove(file, error);
        bytes->second = 0;
    }
    std::ofstream(file, std::ios::app).write(line.data(), std::ssize(line));
    bytes->second += line.size();
}

void Console::RemoveLogsOfEarlierRuns(const std::string& folder, const std::string& thisRun) {
    static const std::regex kLogFile(R"(Vessa_(\d{4}(?:_\d\d){5})(?:_all|_error|_warning)?(?:\.old)?\.log)");
    // The time stamp runs from year to second with fixed widths, so sorting it as text in
    // descending order puts the newest run first.
    std::map<std::string, std::vector<fs::path>, std::greater<>> runs;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        // Must stay a named variable, because the match points into it.
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (entry.is_regular_file(error) && std::regex_match(name, match, kLogFile) && match[1] != thisRun)
            runs[match[1]].push_back(entry.path());
    }
    size_t kept = 0;
    for (const auto& [run, files] : runs) {
        // This run is not in the map but counts as one of those kept. With kKeptRuns at 2, the
        // newest earlier run makes kept 1 and stays; the next makes it 2 and goes.
        if (++kept < kKeptRuns) continue;
        for (const fs::path& file : files) fs::remove(file, error);
    }
}

}  // namespace lk
