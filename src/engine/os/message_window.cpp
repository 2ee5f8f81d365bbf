/*
 * Shows a message box through SDL and answers which button was pressed. While the box is open, a
 * guard object replaces the handlers of three stop signals, and its destructor puts the earlier
 * ones back on every return from Ask.
 */
#include "engine/os/message_window.h"

#include <array>
#include <csignal>
#include <optional>

#include <SDL.h>
#include <unistd.h>

namespace lk::MessageWindow {

namespace {

constexpr std::array kStops{SIGTERM, SIGINT, SIGHUP};

// Uses _exit because a signal handler may not run exit handlers or destructors safely.
extern "C" void StopWhileAsking(int) { _exit(kStatusWhenStopped); }

// The window's own loop does not listen for signals, so without this a stop would kill the process.
class StopsWhileAsking {
public:
    StopsWhileAsking() {
        struct sigaction stop{};
        stop.sa_handler = StopWhileAsking;
        sigemptyset(&stop.sa_mask);
        // Each earlier action is kept at its signal's index, which the destructor relies on.
        for (size_t i = 0; i < kStops.size(); ++i) sigaction(kStops[i], &stop, &mPrevious[i]);
    }
    ~StopsWhileAsking() {
        for (size_t i = 0; i < kStops.size(); ++i) sigaction(kStops[i], &mPrevious[i], nullptr);
    }
    StopsWhileAsking(const StopsWhileAsking&) = delete;

private:
    std::array<struct sigaction, kStops.size()> mPrevious{};
};

}  // namespace

std::optional<size_t> Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // With two buttons, Return picks index 0 and Escape index 1; a single button answers to
        // both keys.
        const Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        choices.push_back({buttons.size() == 1 ? flags | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : flags,
                           static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,           nullptr,        title.c_str(), text.c_str(),
                                 static_cast<int>(choices.size()), choices.data(), nullptr};
    int chosen = -1;
    const StopsWhileAsking stops;
    // The index stays negative when the box closes without a button, which counts as no answer.
    if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0) return std::nullopt;
    return static_cast<size_t>(chosen);
}

bool HasTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace lk::MessageWindow
