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
        EXPECT_EQ(late.textureBytes, early.textureBytes);
        EXPECT_EQ(late.objects, early.objects);
        EXPECT_EQ(late.tweens, early.tweens);
        EXPECT_EQ(late.routines, early.routines);
    });
}

}  // namespace
}  // namespace lk
