/*
 * Checks how queued input events are spread over ticks. Events are queued first, as the window
 * system would between two frames, and each Tick then makes some of them visible as touch phases
 * or key states. Most tests read this as a string of phases, in which a dash stands for a tick
 * without finger 0.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace lk {
namespace {

class InputTest : public EngineTest {
protected:
    // The phase of finger 0 in each of the next ticks.
    std::string Phases(int ticks) {
        std::string phases;
        while (ticks-- > 0) {
            Tick();
            phases += Input::FindTouch(0) ? EnumName(Input::FindTouch(0)->phase) : "-";
        }
        return phases;
    }
};

TEST_F(InputTest, TapsThatArriveInOneFrameAreEachSeenWhole) {
    for (int i = 0; i < 2; ++i) {
        Input::QueuePointerDown({10, 20});
        Input::QueuePointerUp({10, 20});
    }
    // Press and release each get a tick of their own, so four events queued in one frame need four
    // ticks. The position outlasts the touch.
    EXPECT_EQ(Phases(5), "BeganEndedBeganEnded-");
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
}

TEST_F(InputTest, MovesAddUpAndACancelLifts) {
    Input::QueuePointerDown({0, 0});
    Input::QueuePointerMove({5, 0});
    Input::QueuePointerMove({8, 1});
    EXPECT_EQ(Phases(2), "BeganMoved");
    // Both moves fall into one tick: 5,0 and then 3,1 more give 8,1.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(8, 1));
    EXPECT_EQ(Phases(1), "Stationary");

    Input::QueueCancel();
    // The finger was already lifted by the cancel, so this release finds nothing to end.
    Input::QueuePointerUp({8, 1});
    EXPECT_EQ(Phases(2), "Canceled-");
}

TEST_F(InputTest, ASecondFingerKeepsItsIdAndIsNotThePointer) {
    Input::QueuePointerDown({1, 1}, 70);
    Input::QueuePointerDown({2, 2}, 71);
    Input::QueuePointerUp({1, 1}, 70);
    Tick(3);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The system's numbers 70 and 71 become 0 and 1. The second finger keeps 1 after the first has
    // gone, and the pointer follows finger 0 alone.
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_FALSE(Input::IsPointerHeld());
}

// A window that rests does not tick, so what reached it meanwhile would all land at once on its return.
TEST_F(InputTest, ClicksOnAWindowThatRestedAreForgottenOnItsReturn) {
    Input::QueuePointerDown({1, 1});
    Tick();
    // Queued before the focus goes, so it must survive the return, unlike the clicks and the wheel
    // turn queued during the rest.
    Input::QueueCancel();
    engine->SetFocused(false);
    for (const Vec2& click : {Vec2(5, 5), Vec2(6, 6)}) {
        Input::QueuePointerDown(click);
        Input::QueuePointerUp(click);
    }
    Input::QueueWheel(2);
    engine->SetFocused(true);
    EXPECT_EQ(Phases(2), "Canceled-") << "the finger that was down when the focus went is lifted, and nothing more";
    EXPECT_EQ(Input::WheelTurn(), 0);

    Input::QueuePointerDown({7, 7});
    EXPECT_EQ(Phases(1), "Began") << "a click after the return counts";
}

TEST_F(InputTest, AKeyGoesDownAndUpInTicksOfTheirOwn) {
    Input::QueueKey(Key::Escape, true);
    Input::QueueKey(Key::Escape, false);
    Tick();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    // The release waited for this tick, and the press is no longer reported as new.
    Tick();
    EXPECT_TRUE(Input::KeyWentUp(Key::Escape));
    EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
}

}  // namespace
}  // namespace lk
