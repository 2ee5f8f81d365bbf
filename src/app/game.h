// The whole game wired together: the engine on a profile, the desktop host behind the bridge, and the launch scene.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/engine.h"
#include "host/desktop_host.h"

namespace lk {

class Game {
public:
    // Reads all of it. Throws std::runtime_error, with one line for the player, when it is missing or damaged.
    static void VerifyPackage();

    // Throws std::runtime_error, with one line for the player, when the package or the profile cannot be used.
    Game(Options options, ScreenShape shape, Clock& clock, std::uint64_t seed);

    // Loads the first scene; whoever runs the loop ticks from then on.
    void Launch();

    // After a quit whose save the disk refused: keeps the save in a spare folder, if one takes it, and opens the
    // host's question in the game's own window, which ends in a quit that the loop is to run up to. Answers where
    // the save is kept.
    std::optional<std::string> AskAboutUnsavedProgress();

    Engine& GetEngine() { return mEngine; }
    DesktopHost& GetHost() { return mHost; }

private:
    Options mOptions;
    Engine mEngine;
    DesktopHost mHost;
};

}  // namespace lk
