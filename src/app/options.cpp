/*
 * Fills one Options from three sources: the locale gives the language, then the configuration file
 * and the command line override the defaults, with the command line having the last word. The
 * options are bound to the fields, so checks run during the parse, and a refused value surfaces as
 * a CLI11 exception that ParseOptions turns into a printed line and an exit code. The caller goes
 * on only when no code comes back.
 */
#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "devtools/dev_tools.h"
#include "engine/core/strings.h"
#include "engine/os/os.h"

namespace lk {

namespace {

// Both bounds are allowed sizes themselves. The help's footer is filled from them too, so the text
// follows a change here.
constexpr int kSmallestSide = 64, kLargestSide = 8192;

// After the options. The manual page is made from the whole of --help, so what is said here is said there too.
constexpr const char* kFooter = R"(Window:
  Without --size the window has the tablet's shape, fitted to the desktop. Each side of --size is from {} to {}
  pixels. A window narrower than three fifths of its height gets the phone's layout, any other the tablet's.

Keys:
  Escape          Asks whether to quit
  F11, Alt+Enter  Switches to full screen and back

Files:
  $XDG_CONFIG_HOME/lantern-kitchen/config.toml  The same options, one a line, as in language = "zh"
  $XDG_DATA_HOME/lantern-kitchen/               The progress (save.db and its last good copy), a random number
                                                that stands for this computer (device_id), the game's unpacked
                                                pictures and what it downloads (files/), and the log (game.log)
  $XDG_CACHE_HOME/lantern-kitchen/              Pictures of other games, kept for a while
  Without those variables the folders are ~/.config, ~/.local/share and ~/.cache; with --profile all but the
  first are under DIR.

Privacy:
  Nothing is sent over the network unless --analytics-url or --promo-url gives an address. The privacy policy
  says what the game keeps and what it then sends: the Privacy button of the game's settings opens it. It is
  Docs/privacy_policy.html (privacy_policy_zh.html in Chinese) in the game's data folder: /usr/share/lantern-kitchen
  when the program is /usr/games/lantern-kitchen.)";

std::string LanguageOfLocale() {
    // The first variable with a value decides, even when it is not Chinese: LC_ALL=C with
    // LANG=zh_CN.UTF-8 gives en, while an empty LC_ALL is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? "zh" : "en";
    }
    return "en";
}

void ReadSize(const std::string& text, Options& options) {
    const auto sides = Strings::Split(text, "x");
    // A side that is no number becomes 0, which the lower bound then refuses, so one test covers
    // bad text and bad sizes.
    options.width = Strings::ParseInt(sides.front()).value_or(0);
    options.height = Strings::ParseInt(sides.back()).value_or(0);
    // The count matters by itself: in "800" the front and the back are the same part and both are
    // in range, and "800x600x700" would otherwise pass as 800 by 700.
    if (sides.size() != 2 || std::min(options.width, options.height) < kSmallestSide ||
        std::max(options.width, options.height) > kLargestSide) {
        // CLI11 puts the option's name before the text, so the player reads "--size: expected WxH,
        // each from 64 to 8192 (see --help)".
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
}

// A validator in CLI11's sense: an empty answer accepts the value, any other is the error's text.
// Only the start of the address is looked at, and it must be in lower case.
std::string CheckWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http or https address";
}

// The fields are bound by reference, so `options` has to outlive the parse. A field that neither
// the file nor the command line sets keeps the value it had.
void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--profile", options.profile, "Keep the save, files, cache and log under this folder")
        ->type_name("DIR");
    app.add_option("--language", options.language, "Of every text and voice; default from the locale")
        ->check(CLI::IsMember({"en", "zh"}));
    // Goes through a function because one text fills two fields.
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "Of the window")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen (F11 switches)");
    app.add_option("--channel", options.channel, "The distribution channel that the host reports; default GOOGLE_PLAY")
        ->type_name("NAME");
    app.add_option("--ads", options.ads, "demo draws labelled sample ads; default none")
        ->check(CLI::IsMember({"none", "demo"}));
    app.add_option("--analytics-url", options.analyticsUrl, "The analytics service; default none")
        ->type_name("URL")
        ->check(CheckWebAddress);
    app.add_option("--promo-url", options.promoUrl, "The promotion service; default none")
        ->type_name("URL")
        ->check(CheckWebAddress);
    app.add_flag("--log", options.log, "Switch the log on and copy it to the terminal");
    app.add_option("--dev", options.dev, "Open a developer tool, or a panel that play does not reach")
        ->type_name("NAME")
        ->check(CLI::IsMember(DevTools::Names()));
    app.add_option("--console-address", options.consoleAddress,
                   "Where the hidden developer console would listen; default 127.0.0.1")
        ->type_name("IP");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& options,
                                const std::function<void(CLI::App&)>& addMore) {
    CLI::App app(
        "Lantern Kitchen: cook, serve and dress up in a little teahouse.\n"
        "A restaurant game for children from five to nine, in English and Chinese. Everything is a tap or a click.");
    app.set_version_flag("--version", "Lantern Kitchen " LK_VERSION);
    // The footer is a format string, so a literal brace added to it has to be doubled.
    app.footer(fmt::format(kFooter, kSmallestSide, kLargestSide));
    // The empty group keeps --config out of the help. The default file may be missing, but with
    // the next line's setting a key in it that no option knows ends the start with exit code 2.
    app.set_config("--config", Os::ConfigFolder() + "/config.toml")->group("");
    app.allow_config_extras(CLI::config_extras_mode::error);
    // Before the parse, so that --language or the file can override it.
    options.language = LanguageOfLocale();
    AddOptions(app, options);
    // A tool's options must be known before the parse, which would refuse them as unknown
    // otherwise.
    if (addMore) addMore(app);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& done) {
        // Help and version arrive as exceptions too. In CLI11 Success derives from Error, so this
        // handler has to stand first; exit prints the text and gives 0.
        return app.exit(done);
    } catch (const CLI::Error& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return 2;
    }
}

}  // namespace lk
