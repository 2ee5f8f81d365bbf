#include <future>
#include <optional>

#include <fmt/core.h>

#include "app/game.h"
#include "app/save_windows.h"
#include "engine/core/log.h"
#include "engine/os/system_clock.h"
#include "engine/os/window.h"

namespace {

using namespace lk;

// The package's checksums are read while the driver starts, which takes longer. A damaged package still stops the game
// before any of it is read or shown, and its line comes first when the window fails too.
void OpenWindowWhileVerifying(const Options& options, std::optional<Window>& window) {
    auto verified = std::async(std::launch::async, &Game::VerifyPackage);
    try {
        window.emplace(
            WindowOptions{"Lantern Kitchen", options.width, options.height, options.fullscreen, "UI/Window/icon"});
    } catch (const std::exception&) {
        verified.get();
        throw;
    }
    verified.get();
}

// The disk refused the last save. It waits in a spare folder meanwhile, when one takes it, and the game's own window
// asks whether to try again until the save is written or the player closes the window anyway. A desktop need have no
// program for the system's dialogs, and this works also on a disk that has no room for the package's pictures.
int AskUntilSaved(Game& game, Window& window) {
    game.AskAboutUnsavedProgress();
    RunInWindowAfterQuit(game.GetEngine(), window);
    if (Prefs::SaveAndWait()) return 0;
    // With what changed while the window asked.
    const std::optional<std::string> spare = Prefs::KeepInSpare();
    if (spare) {
        fmt::print(stderr,
                   "The latest progress could not be saved: the disk refused it. It is kept in {} until the "
                   "next launch\n",
                   *spare);
    } else {
        fmt::print(stderr, "The latest progress could not be saved: the disk refused it\n");
    }
    return 1;
}

// Also for the handler of a failure, which tells it in the player's language.
Options options;

}  // namespace

int main(int argc, char** argv) try {
    if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    Log::SetEnabled(options.log);
    std::optional<Window> window;
    OpenWindowWhileVerifying(options, window);

    SystemClock clock;
    Game game(options, window->Shape(), clock, static_cast<std::uint64_t>(clock.UnixMillis()));
    game.Launch();
    if (RunInWindow(game.GetEngine(), *window)) return 0;
    return AskUntilSaved(game, *window);
} catch (const lk::Prefs::FolderError& error) {
    fmt::print(stderr, "{}\n", error.what());
    lk::SaveWindows::TellWhyItCannotStart(error.cause, options.language);
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
