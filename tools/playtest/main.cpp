/*
 * Reads commands from standard input and writes one line of answer for each to standard output,
 * until a command quits or the input ends. The command line fills one DriverOptions, from which
 * the Protocol and its game are built. Faults go to standard error, so they never mix with the
 * answers. An exception that leaves Run becomes exit code 1.
 */
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/core/log.h"
#include "playtest/protocol.h"

namespace lk::playtest {

namespace {

// Stands in for the player's profile, which a playtest must never touch unasked.
class ThrowawayProfile {
public:
    ~ThrowawayProfile() {
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of a destructor. A folder that was never made is no error.
        std::filesystem::remove_all(path, ignored);
    }
    // The process id keeps the profiles of runs side by side apart.
    const std::string path = std::filesystem::temp_directory_path() / ("lantern-playtest-" + std::to_string(getpid()));
};

void AddOwnOptions(CLI::App& app, DriverOptions& options) {
    const auto readDate = [&](const std::string& text) {
        const auto date = DateTime::Parse(text, "yyyy-MM-ddTHH:mm:ss");
        if (!date) throw CLI::ValidationError("--date", "expected a date such as 2026-03-07T12:00:00");
        options.date = *date;
    };
    app.add_option("--seed", options.seed, "Of the game's random source");
    app.add_option_function<std::string>("--date", readDate, "The date and time at the start");
}

int Run(int argc, char** argv) {
    DriverOptions options;
    if (const auto exitCode =
            ParseOptions(argc, argv, options.game, [&](CLI::App& app) { AddOwnOptions(app, options); }))
        return *exitCode;
    // Declared before the protocol and so destroyed after it: the folder goes only once the game
    // is gone.
    const ThrowawayProfile throwaway;
    if (options.game.profile.empty()) options.game.profile = throwaway.path;

    Protocol protocol(options);
    if (!options.game.log) {
        Log::OnLine().Add([](const LogLine& line) {
            if (line.kind == LogKind::Fault) std::cerr << "fault: " << line.text << '\n';
        });
    }
    // Whoever drives it waits for each answer before it sends the next command.
    for (std::string line; !protocol.HasQuit() && std::getline(std::cin, line);)
        std::cout << protocol.Answer(line) << '\n' << std::flush;
    // Input that ends without a quit still lets the game save.
    if (!protocol.HasQuit()) protocol.Answer("quit");
    return 0;
}

}  // namespace

}  // namespace lk::playtest

int main(int argc, char** argv) try { return lk::playtest::Run(argc, argv); } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
