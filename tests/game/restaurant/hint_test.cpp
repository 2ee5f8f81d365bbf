/*
 * Drives the tutorial hint through its overlay: taps on the mask, the timer that completes it
 * unasked, and the hand that points. The fixture creates a Hint on an open page and collects in
 * one list the steps it reports, so the tests act by tapping or by letting time pass and then read
 * that list.
 */
#include "game/restaurant/level/tutorial/hint.h"

#include "engine/animation/animator.h"
#include "engine/os/screen.h"
#include "game/frame/frame_test.h"

namespace lk {
namespace {

class HintOverlay : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        hint = Hint::Create(OpenPage()->node);
        ASSERT_TRUE(hint);
        // Taps and the timer both report through this callback, so it is set before anything can
        // complete.
        hint->OnClickMask = {hint, [this](HintStep step) { completed.push_back(step); }};
        hint->Refresh(Vec3(0), "", 1, Vec3(0), false);
        Step(0.1f);
    }

    void TapAnywhere() { Tap(Screen::Size() * 0.5f); }

    Ref<Hint> hint;
    std::vector<HintStep> completed;
};

TEST_F(HintOverlay, ATapOnTheMaskCountsOnlyWhileClicksAreOn) {
    // The step set here is the one that the mask's tap reports.
    hint->mHintStep = HintStep::ClickSugar;
    hint->SetClickEnable(false);
    TapAnywhere();
    EXPECT_TRUE(completed.empty());
    hint->SetClickEnable(true);
    TapAnywhere();
    EXPECT_EQ(completed, std::vector{HintStep::ClickSugar});
}

TEST_F(HintOverlay, CompletesByItselfTenSecondsAfterTheTimerIsStartedOrRestarted) {
    hint->StartTimer();
    Step(6);
    // The restart discards the six seconds already run. At 9.5 seconds after it, 15.5 after the
    // first start, nothing has fired; one second more passes the ten.
    hint->StartTimer();
    Step(9.5f);
    EXPECT_TRUE(completed.empty());
    Step(1);
    EXPECT_EQ(completed, std::vector{HintStep::HintBleed});
    Step(20);
    EXPECT_EQ(completed.size(), 1u) << "it completes once";
}

TEST_F(HintOverlay, TheHandMovesRubsAndTogglesAsAsked) {
    const Ref<Hand> hand = hint->node->GetInChildren<Hand>(Search::All);
    const Ref<Animator> animator = hand->node->GetInChildren<Animator>(Search::All);
    // Only the first element spells out std::pair, which gives the list its type; the second is
    // converted to it.
    for (const auto& [play, state] :
         {std::pair(&Hand::PlayAniMoveAnimation, "hand_aniMove"), {&Hand::PlayAniRuaAnimation, "hand_aniRua"}}) {
        (*hand.*play)();
        EXPECT_TRUE(animator->IsEnabled());
        EXPECT_EQ(animator->CurrentState(), state);
    }
    // Compared with the state found, so the test holds whether the hand starts shown or hidden.
    const bool wasShown = hand->node->IsActiveSelf();
    hand->DoAnimation();
    EXPECT_NE(hand->node->IsActiveSelf(), wasShown);
    hand->DoAnimation();
    EXPECT_EQ(hand->node->IsActiveSelf(), wasShown);
}

}  // namespace
}  // namespace lk
