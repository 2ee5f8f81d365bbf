// The game's window, with its OpenGL ES 3 context, and the loop that runs the engine in it.
#pragma once

#include <future>
#include <optional>
#include <string>

#include "engine/os/screen.h"
#include "engine/render/texture.h"

struct SDL_Window;

namespace lk {

class Engine;

struct WindowOptions {
    std::string title;
    // 0: the tablet shape, fitted to the desktop.
    int width = 0, height = 0;
    bool fullscreen = false;
    // A texture of the package.
    std::string icon;
};

// Make it before the engine, which needs its shape and must not outlive its context.
class Window {
public:
    // Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null when the game runs without one.
    static Window* Current();

    // The screen shape nearest to the window's as it is now.
    ScreenShape Shape() const;
    glm::ivec2 SizeInPixels() const;
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // Shows what the cameras see now.
    void Draw();

    SDL_Window* Handle() const { return mWindow; }

    // While set, ticks do not wait for the clock: for loading that counts frames, with nothing to watch meanwhile.
    bool hurries = false;
    // While set, the clock catches up after a slow frame as far as a quarter of a second, instead of slowing the game
    // down: for a screen whose ticks cost little, while the first pictures and pages are put on the device.
    bool keepsTime = false;
    // Between the last two pictures; 0 before the first.
    float frameSeconds = 0;

private:
    void CreateWithContext();
    void ShowIconWhenDecoded();
    void MoveAndResize(glm::ivec2 position, glm::ivec2 size);

    WindowOptions mOptions;
    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    bool mIconAsked = false;
    // Where the window was before full screen, to go back to.
    glm::ivec2 mWindowedPosition{0}, mWindowedSize{0};
    std::future<std::optional<Pixels>> mIcon;
};

// Opens the sound device, then ticks and draws until the window is closed, SIGTERM or SIGINT arrives or the game asks
// to quit; and then quits the engine. The game is paused while the window lacks the focus. False when the disk refused
// the last save.
bool RunInWindow(Engine& engine, Window& window);
// After RunInWindow and Engine::ResumeAfterQuit, for as long as the player is asked something: ticks and draws up
// to the next quit that is asked for, and then neither quits the engine nor saves.
void RunInWindowAfterQuit(Engine& engine, Window& window);

}  // namespace lk
