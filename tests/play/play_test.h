// The fixture of whole-game tests: the real game, played by taps, on a scratch profile.
#pragma once

#include <filesystem>

#include "engine/core/faults.h"
#include "engine/core/names.h"
#include "engine/os/screen.h"
#include "engine/storage/save_folder.h"
#include "playtest/chef_bot.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

namespace lk {

// A parametrised test that fails names its screen and its player.
inline void PrintTo(ScreenShape shape, std::ostream* out) { *out << EnumName(shape); }
namespace playtest {
inline void PrintTo(Chef chef, std::ostream* out) { *out << EnumName(chef); }
}  // namespace playtest

class PlayTest : public testing::Test {
protected:
    using Driver = playtest::Driver;

    // One launch of the game with `options`, ended by a normal quit. Call it again to restart on the same profile.
    // It runs in a process of its own, so nothing that `play` changes in memory is seen afterwards. Its failures name
    // the line `from` of the test.
    void Launch(const std::function<void(Driver&)>& play, std::source_location from = std::source_location::current()) {
        RunApart(
            [&] {
                Driver driver(options);
                play(driver);
                driver.Quit();
                EXPECT_EQ(Faults::First(), std::vector<std::string>{});
            },
            from);
    }

    // What the profile holds now, read from a copy so that the next launch meets the files as they were left.
    Prefs::Values Saved() const { return SavedIn(profile.Path()); }
    static Prefs::Values SavedIn(const std::string& folder) {
        const ScratchFolder copy;
        std::filesystem::copy(folder, copy.Path(), std::filesystem::copy_options::recursive);
        Prefs::Values values;
        const SaveFolder opened(copy.Path(), values);
        EXPECT_FALSE(std::filesystem::exists(copy / "save.damaged-1.db"));
        return values;
    }

    void UseTablet() {
        options.game.width = 1536;
        options.game.height = 2048;
    }

    ScratchFolder profile;
    playtest::DriverOptions options{.game = {.profile = profile.Path()}};
};

}  // namespace lk
