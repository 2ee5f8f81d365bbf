#include <fmt/core.h>

#include "app/game.h"
#include "app/save_windows.h"
#include "engine/core/log.h"
#include "engine/os/system_clock.h"
#include "engine/os/window.h"

namespace {

lk::Options options;

}  // namespace

int main(int argc, char** argv) try {
    using namespace lk;

    if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    Log::SetEnabled(options.log);
    Game::VerifyPackage();

    SystemClock clock;
    Window window({"Lantern Kitchen", options.width, options.height, options.fullscreen, "UI/Window/icon"});
    Game game(options, window.Shape(), clock, static_cast<std::uint64_t>(clock.UnixMillis()));
    game.Launch();
    bool isSaved = RunInWindow(game.GetEngine(), window);
    while (!isSaved && SaveWindows::AsksToTryAgain(options.language)) isSaved = Prefs::SaveAndWait();
    if (isSaved) return 0;
    fmt::print(stderr, "The latest progress could not be saved: the disk refused it\n");
    return 1;
} catch (const lk::Prefs::FolderError& error) {
    fmt::print(stderr, "{}\n", error.what());
    lk::SaveWindows::TellWhyItCannotStart(error.cause, options.language);
    return 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
