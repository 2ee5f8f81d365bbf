// A plain window of the system's own with a message and buttons, for what the game cannot say on its own screen:
// that it cannot start, or that it cannot save before it closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lk::MessageWindow {

// What the process ends with when SIGTERM, SIGINT or SIGHUP arrives while a window asks: it is shown only when the
// game cannot go on, and nothing is left to save, so the stop ends it at once, as a failure.
constexpr int kStatusWhenStopped = 1;

// Waits for a button and answers its index; the first button is the default. None when no window can be shown, as
// on a machine without a display.
std::optional<size_t> Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);

// Whether a player who started the game from the desktop would see a line on the terminal: when not, only a window
// tells them.
bool HasTerminal();

}  // namespace lk::MessageWindow
