// The whole game wired together: the engine on a profile, the desktop host behind the bridge, and the launch scene.
#pragma once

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

    Engine& GetEngine() { return mEngine; }
    DesktopHost& GetHost() { return mHost; }

private:
    Options mOptions;
    Engine mEngine;
    DesktopHost mHost;
};

}  // namespace lk
