#include "engine/os/message_window.h"

#include <optional>

#include <SDL.h>
#include <unistd.h>

namespace lk::MessageWindow {

std::optional<size_t> Ask(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Uint32 flags = i == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        choices.push_back({buttons.size() == 1 ? flags | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : flags,
                           static_cast<int>(i), buttons[i].c_str()});
    }
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_WARNING,           nullptr,        title.c_str(), text.c_str(),
                                 static_cast<int>(choices.size()), choices.data(), nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0) return std::nullopt;
    return static_cast<size_t>(chosen);
}

bool HasTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace lk::MessageWindow
