// What the command line and the configuration file can set, for the game and the playtest tool alike.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace lk {

struct Options {
    // Empty for the XDG folders.
    std::string profile;
    std::string language = "en";
    // 0 for the default.
    int width = 0, height = 0;
    bool fullscreen = false;
    std::string channel = "GOOGLE_PLAY";
    std::string ads = "none";
    std::string analyticsUrl, promoUrl;
    bool log = false;
    std::string dev;
    // Empty for the settings asset's.
    std::string consoleAddress;
};

// Fills `options`. Answers an exit code when the program has nothing more to do: it has printed its help, its version
// or what is wrong. `addMore` adds a tool's own options.
std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::function<void(CLI::App&)>& addMore = {});

}  // namespace lk
