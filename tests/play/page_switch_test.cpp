#include "play/play_test.h"
#include "playtest/scenarios.h"

namespace lk {
namespace {

using PageSwitches = PlayTest;

TEST_F(PageSwitches, AHundredLeaveNoMoreBehindThanThree) {
    options.game.width = 135;
    options.game.height = 300;
    Launch([](Driver& game) {
        playtest::SaveAsVeteran();
        const auto [early, late] = playtest::FootprintsOfPageSwitches(game);
        EXPECT_GT(early.textureBytes, 0);
        // The one-texel white texture may be first drawn at any time.
        EXPECT_LE(late.textureBytes, early.textureBytes + 4);
        EXPECT_LE(late.objects, early.objects);
        EXPECT_LE(late.tweens, early.tweens);
        EXPECT_LE(late.routines, early.routines);
    });
}

}  // namespace
}  // namespace lk
