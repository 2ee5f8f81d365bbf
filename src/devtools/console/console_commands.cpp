/*
 * Defines the console's built-in commands and the table that registers them. Each callback gets
 * its arguments already split and answers by writing to the Console, mostly through Print. The log
 * and script commands also switch Console::CurrentState, which sends later typed lines back to the
 * same command until "exit" arrives. The file commands list a folder or print a download link for
 * one file in it.
 */
#include "devtools/console/console_commands.h"

#include "devtools/console/console.h"
#include "devtools/console/console_server.h"
#include "devtools/console/served_files.h"
#include "engine/core/strings.h"
#include "engine/os/diagnostics.h"
#include "engine/storage/prefs.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"

namespace lk::ConsoleCommands {

namespace {

using Arguments = CommandAttribute::Arguments;
using LogList = Console::LogList;

constexpr int kDefaultLogLines = 20;
constexpr const char* kDocumentation = "docs/devtools.md";
constexpr const char* LUA_GLOBAL = "DevTools/Console/lua_global";

template <class... Args>
void Print(fmt::format_string<Args...> format, Args&&... args) {
    // The text is escaped by Log, so values may hold angle brackets. Markup has to go through
    // LogMarkup instead.
    Console::Instance().Log(fmt::format(format, std::forward<Args>(args)...));
}

void Enter(Console::State state, std::string_view banner) {
    Console::Instance().LogMarkup(banner);
    Console::CurrentState = state;
}

void Clear(const Arguments&) { Console::Instance().Clear(); }

void Help(const Arguments&) {
    std::string text = "Commands:";
    // The commands come sorted by name, and from a copy, so no lock is held while the text is
    // built.
    for (const CommandAttribute& command : Console::Instance().Commands())
        text += fmt::format("\n{} : {}", command.m_command, command.m_help);
    // Only the text is escaped, as the span around it has to remain markup.
    Console::Instance().LogMarkup(
        fmt::format("<span class='Help'>{}\n More details refer to  </span>{}", Console::Escape(text), kDocumentation));
}

// Preferences

void ListPreference(const Arguments& arguments) {
    if (arguments.empty()) return Print("    need a key for inspecting");
    const auto found = Prefs::All().find(arguments[0]);
    if (found == Prefs::All().end()) return Print("    has not a key: {}", arguments[0]);
    // A preference can be of several types; the visitor prints whichever one is held.
    std::visit([&](const auto& value) { Print("    {} = {}", found->first, value); }, found->second);
}

void AddString(const Arguments& arguments) {
    if (arguments.size() < 2) return Print("    need a key & value for inspecting");
    Prefs::SetString(arguments[0], arguments[1]);
    Prefs::Save();
    Print("    added {} = {}", arguments[0], arguments[1]);
}

void ClearPreferences(const Arguments&) {
    Prefs::DeleteAll();
    Prefs::Save();
    Print("    Deleted All");
}

// The log

template <LogList list>
void PrintLog(const Arguments& arguments) {
    // An argument that is not a number counts as the default of 20.
    const int asked = arguments.empty() ? kDefaultLogLines : Strings::ParseInt(arguments[0]).value_or(kDefaultLogLines);
    // Negative numbers become 0 before the conversion, which would otherwise turn -5 into a huge
    // count.
    const size_t count = std::max(asked, 0);
    // Only a notice: "log 500" goes on to print as many entries as are kept.
    if (count > Console::MAX_LINES)
        Print("Only support {} lines log, wanna more please download log", Console::MAX_LINES);
    Console::Instance().PrintLog(list, count);
}

void PrintOrFollowLog(const Arguments& arguments) {
    const std::string argument = arguments.empty() ? "" : arguments[0];
    // In this state LogCallback copies every new entry to the output, and each typed line comes
    // back here as the one argument. That is how a bare "exit" reaches the next check.
    if (argument == "-f") return Enter(Console::STATE_TAIL, ">>>>>>> LOG <<<<<<<");
    if (argument == "exit") return Enter(Console::STATE_NONE, ">>>>>>> LOG EXIT <<<<<<<");
    PrintLog<LogList::Plain>(arguments);
}

// Scripts

struct ScriptMode {
    Console::State state;
    const char* hookKey;
    const char* name;
};
constexpr ScriptMode kLua{Console::STATE_LUA, ConsoleServer::LUA_ENTER_KEY, "lua"};
constexpr ScriptMode kLuaMain{Console::STATE_LUA_MAIN, ConsoleServer::LUA_MAIN_ENTER_KEY, "lua main"};

void RunScript(const ScriptMode& mode, const Arguments& arguments) try {
    // From the plain state the words arrive split and are joined again with single spaces. Within
    // a script mode the line arrives whole, as a single argument.
    const std::string text = Strings::Join(arguments, " ");
    // Checked before the hooks are looked up, so the mode can be left even when no script callback
    // is registered.
    if (Strings::ToLower(text) == "exit")
        return Enter(Console::STATE_NONE, fmt::format(">>>>> exit {} <<<<<", mode.name));

    Console::CurrentState = mode.state;
    // Either mode asks for both hooks, whichever of them it then calls.
    if (!ConsoleServer::FindCustomAction(kLua.hookKey)) return Print("Lua callback not registered");
    if (!ConsoleServer::FindCustomAction(kLuaMain.hookKey)) return Print("Lua main callback not registered");

    const ConsoleServer::Hook hook = ConsoleServer::FindCustomAction(mode.hookKey);
    // Without a script, the command announces the mode and passes the global script to the hook,
    // if it can be loaded.
    if (arguments.empty()) {
        Enter(mode.state, fmt::format(">>>>> {} <<<<<", mode.name));
        if (const auto script = Resources::Load<BytesAsset>(LUA_GLOBAL)) hook(script->bytes);
    } else {
        Print("DOString: {}", text);
        hook(text);
    }
} catch (const std::exception& error) {
    // What a script throws ends here as output; otherwise Run would pass it on to its caller.
    Print("{}\n{}", error.what(), Diagnostics::StackTrace());
}

// Files

using Folder = std::string (*)();

// The closing slash is dropped because the users of a folder put their own between it and the
// relative path.
std::string CacheFolder() { return std::string(Strings::WithoutSuffix(FileHelper::GetTemporaryFolderPath(), "/")); }

bool Mentions(const std::string& path, const std::string& part) {
    return Strings::Contains(Strings::ToLower(path), Strings::ToLower(part));
}

bool IsMeta(const std::string& path) { return path.ends_with(".meta"); }

// The folder is a function fixed at compile time but called on each run, so each command in the
// table gets its own version without holding a path.
template <Folder folder>
void ListFiles(const Arguments& skipped) {
    for (const std::string& relative : ServedFiles::List(folder())) {
        const std::string path = folder() + "/" + relative;
        // Each argument is a piece of text to leave out, sought without regard to case in the full
        // path, the root folder included.
        if (IsMeta(path) || std::ranges::any_of(skipped, std::bind_front(Mentions, path))) continue;
        // The size is filled with dashes to ten places: 1536 bytes give "------1.50KB".
        Print("{:->10.2f}KB - {}", static_cast<double>(FileHelper::GetFileSize(path)) / 1024, path);
    }
}

// The relative path of the first file whose path holds the argument.
std::optional<std::string> ChooseFile(const std::string& root, const Arguments& arguments, bool skipMeta = false) {
    if (arguments.empty()) {
        Print("A file path should be given!");
        return std::nullopt;
    }
    for (const std::string& relative : ServedFiles::List(root)) {
        // The first match in the order of the listing wins, so a longer piece of the path is
        // needed to reach a later file. No match gives nullopt without a message.
        if (Mentions(root + "/" + relative, arguments[0]) && !(skipMeta && IsMeta(relative))) return relative;
    }
    return std::nullopt;
}

void PrintLink(const std::string& relative) {
    const Ref<ConsoleServer> server = ConsoleServer::Instance();
    // Slashes are restored after escaping, so that folders stay separate in the address:
    // "logs%2Fa.txt" becomes "logs/a.txt" again.
    Console::Instance().LogMarkup(fmt::format("-> http://{}:{}/download/{}", Console::Escape(server->IP()),
                                              server->Port(), Strings::Replace(Http::Escape(relative), "%2F", "/")));
}

template <Folder folder>
void LinkFile(const Arguments& arguments) {
    if (const auto relative = ChooseFile(folder(), arguments)) PrintLink(*relative);
}

void CopyAndLinkPackagedFile(const Arguments& arguments) {
    const std::string package = Platform::APP_ASSETS_PATH();
    // Leaves out the ".meta" files, whose paths would match the same text as the files they belong
    // to.
    const std::optional<std::string> relative = ChooseFile(package, arguments, true);
    if (!relative) return;
    // Throws when the file cannot be read, so neither a copy nor a link is made then.
    const std::string bytes = FileHelper::ReadBytes(package + "/" + *relative).value();
    // The copy keeps its relative path, so the link is built in the same way as for a file that
    // was in the persistent folder already.
    ServedFiles::Write(Platform::PERSISTENT_DATA_PATH(), *relative, bytes);
    PrintLink(*relative);
}

std::string ListingHelp(std::string_view folder) {
    return fmt::format("print all files in {} directory, parameters could be ignored folders, split with space",
                       folder);
}

}  // namespace

std::vector<CommandAttribute> BuiltIn() {
    // Commands marked for the main thread are passed there by Run, which waits for them. Those for
    // any thread use only the Console, which locks for itself; a new command that touches
    // preferences, scripts or files belongs with the first kind.
    constexpr bool kMainThread = true, kAnyThread = false;
    return {
        {"clear", "clears console output", kAnyThread, Clear},
        {"help", "prints commands", kAnyThread, Help},
        {"lp", "list prefstore", kMainThread, ListPreference},
        {"as", "add string to prefstore", kMainThread, AddString},
        {"cp", "clear all prefstore", kMainThread, ClearPreferences},
        {"log", "print vessa log with line n, with '-f' to enter log auto-print mode", kAnyThread, PrintOrFollowLog},
        {"loge", "print vessa error log with line n", kAnyThread, PrintLog<LogList::Errors>},
        {"logw", "print vessa warning log with line n", kAnyThread, PrintLog<LogList::Warnings>},
        {"loga", "print vessa all log with line n", kAnyThread, PrintLog<LogList::All>},
        {"lua", "enter lua state", kMainThread, std::bind_front(RunScript, kLua)},
        {"luam", "enter lua main state", kMainThread, std::bind_front(RunScript, kLuaMain)},
        {"sdirs", ListingHelp("streaming assets"), kMainThread, ListFiles<Platform::APP_ASSETS_PATH>},
        {"tdirs", ListingHelp("temporary assets"), kMainThread, ListFiles<CacheFolder>},
        {"pdirs", ListingHelp("persistent"), kMainThread, ListFiles<Platform::PERSISTENT_DATA_PATH>},
        {"gettfile", "get file from temporary directory", kMainThread, LinkFile<CacheFolder>},
        {"getpfile", "get file from persistent directory", kMainThread, LinkFile<Platform::PERSISTENT_DATA_PATH>},
        {"getsfile", "get file from Streaming directory, the file would be copied into persistent path first",
         kMainThread, CopyAndLinkPackagedFile},
    };
}

}  // namespace lk::ConsoleCommands
