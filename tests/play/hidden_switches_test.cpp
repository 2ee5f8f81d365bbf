/*
 * Taps two hidden patterns of five points near the screen's edge once the game has reached the
 * page P001_Chef. Both flip the log on and then off again, and the second also raises the event
 * that switches the console server.
 */
#include "engine/core/log.h"
#include "engine/os/screen.h"
#include "game/frame/launch/vessa_game_launch.h"
#include "play/play_test.h"

namespace lk {
namespace {

class HiddenSwitches : public PlayTest {
protected:
    // As shares of the screen, a little inside its edge.
    static constexpr Vec2 kTop{0.5f, 0.98f}, kBottom{0.5f, 0.02f}, kLeft{0.02f, 0.5f}, kRight{0.98f, 0.5f};
    static constexpr Vec2 kRightTop{0.98f, 0.98f}, kLeftBottom{0.02f, 0.02f};

    static void TapAround(Driver& game, std::initializer_list<Vec2> points) {
        // The points are shares, so kRight on a screen 1000 wide is tapped at x 980.
        for (const Vec2& point : points) game.Tap(point * Screen::Size());
        game.Step(0.1f);
    }
};

TEST_F(HiddenSwitches, OutliveTheLaunchScreenAndFlipTheLog) {
    Launch([](Driver& game) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P001_Chef"; }));
        ASSERT_FALSE(Log::IsEnabled());
        for (const bool on : {true, false}) {
            TapAround(game, {kTop, kLeft, kRight, kBottom, kRightTop});
            EXPECT_EQ(Log::IsEnabled(), on);
        }

        // In place of the real server, whose port is fixed.
        std::vector<bool> console;
        // Clear drops the handlers added before, which leaves the test's own to hear the switch.
        VessaGameLaunch::OnConsoleServerSwitched.Clear();
        VessaGameLaunch::OnConsoleServerSwitched.Add(kNoOwner, [&](bool on) { console.push_back(on); });
        for (const bool on : {true, false}) {
            TapAround(game, {kRight, kLeftBottom, kTop, kLeft, kBottom});
            EXPECT_EQ(Log::IsEnabled(), on);
        }
        EXPECT_EQ(console, (std::vector{true, false}));
    });
}

}  // namespace
}  // namespace lk
