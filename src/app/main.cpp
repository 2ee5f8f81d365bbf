#include <fmt/core.h>

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/os/system_clock.h"
#include "engine/os/window.h"

int main(int argc, char** argv) try {
    using namespace lk;

    Options options;
    if (const auto exitCode = ParseOptions(argc, argv, options)) return *exitCode;

    Log::SetEnabled(options.log);
    Game::VerifyPackage();

    SystemClock clock;
    Window window({"Lantern Kitchen", options.width, options.height, options.fullscreen, "UI/Window/icon"});
    Game game(options, window.Shape(), clock, static_cast<std::uint64_t>(clock.UnixMillis()));
    game.Launch();
    RunInWindow(game.GetEngine(), window);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
