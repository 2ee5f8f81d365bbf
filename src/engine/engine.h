// The engine's life and its tick. There is one engine in a process, and it needs no window, graphics or sound device.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/os/screen.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"

namespace lk {

struct EngineOptions {
    // The baked content; none for an engine without any.
    std::string packageFolder;
    // Where the save and the game's own files live, and where files go that may be lost.
    std::string dataFolder;
    std::string cacheFolder;
    // How the save in the data folder is kept.
    Prefs::OpenOptions save;
    std::string language = "en";
    ScreenShape shape = ScreenShape::Phone;
    std::uint64_t seed = 0;
};

class Engine {
public:
    // Throws std::runtime_error, with one line for the player, when the package or the profile cannot be used.
    Engine(EngineOptions options, Clock& clock);
    // Destroys every node. Call Quit first for a normal end.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    const EngineOptions& Options() const { return mOptions; }

    // One step of 1/60 s: input, update, routines, tweens and animation, late update, end of frame, destruction.
    // Drawing is not part of it.
    void Tick();
    // Raised before each tick, also while the game is held: the time for replies from outside.
    Event<> OnBetweenFrames;
    // Raised a few times a second, in place of the ticks, while the game is paused.
    Event<> OnResting;

    // On the desktop, losing the focus and pausing come together.
    void SetFocused(bool focused);
    bool IsFocused() const { return mFocused; }

    // Asks whoever runs the loop to call Quit.
    void RequestQuit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }
    // Pauses, tells every component, and saves. False when the disk refused the save.
    bool Quit();
    // After Quit, for a loop that goes on while the player is asked something, up to the next RequestQuit.
    void ResumeAfterQuit();

private:
    EngineOptions mOptions;
    bool mFocused = true;
    bool mQuitRequested = false;
};

}  // namespace lk
