/*
 * Follows tweens and sequences through time by sampling a node's position and by collecting notes
 * from their callbacks. The fixture creates one node for each test, MoveX makes linear moves of it
 * so that positions can be worked out in the head, and ExpectTrack steps half a second per
 * expected value. As time only moves forward, a second ExpectTrack in the same test goes on where
 * the first ended.
 */
#include "engine/tween/tween.h"

#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using testing::ElementsAre;

struct TweenTest : EngineTest {
    void SetUp() override {
        // The engine has to be set up before a node can be created.
        EngineTest::SetUp();
        node = Node::Create("node");
    }
    Action Note(std::string what) {
        // Captures the fixture, so the action must not outlive the test.
        return {kNoOwner, [this, what] { notes.push_back(what); }};
    }
    Tween MoveX(float to, float seconds) { return Tweens::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    // x after each half second.
    void ExpectTrack(const std::vector<float>& expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            Step(0.5f);
            EXPECT_NEAR(node->LocalPosition().x, expected[i], 1e-3) << "at " << (i + 1) * 0.5 << " s";
        }
    }

    Ref<Node> node;
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutByDefaultAndIsKilledAfterCompleting) {
    Tweens::LocalMoveX(node, 4, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    // The default ease slows down towards the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of
    // the way, 3 of 4.
    ExpectTrack({3, 4});
    EXPECT_THAT(notes, ElementsAre("complete", "kill"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, EachCallbackHasItsMoment) {
    int updates = 0;
    MoveX(2, 1)
        .SetLoops(2, LoopType::Restart)
        .OnStart(Note("start"))
        .OnUpdate({kNoOwner, [&] { ++updates; }})
        .OnStepComplete(Note("lap"))
        .OnComplete(Note("complete"));
    // CallAt takes a time from the start of the sequence, so this runs at 0.5 s although the wait
    // before it lasts two.
    Tweens::Sequence().Wait(2).CallAt(0.5f, Note("at half")).SetId("calls");
    Step(1);
    EXPECT_THAT(notes, ElementsAre("start", "at half", "lap"));
    EXPECT_GE(updates, 60);
    notes.clear();
    Step(1);
    EXPECT_THAT(notes, ElementsAre("lap", "complete"));

    notes.clear();
    const Tween skipped = MoveX(6, 4).OnComplete(Note("skipped to the end"));
    Step(0.5f);
    // Jumps straight to the end value and still reports completion, 3.5 s early.
    skipped.Complete();
    EXPECT_THAT(notes, ElementsAre("skipped to the end"));
    EXPECT_EQ(node->LocalPosition().x, 6);
}

TEST_F(TweenTest, StepsStartFromWhereTheStepsBeforeEnded) {
    // Relative, so it adds 2 to wherever x is when the step begins, here 10, and not to the 0 that
    // held when it was built.
    const Tween inner = Tweens::Sequence().Append(MoveX(2, 1).SetRelative()).Call(Note("inner"));
    const Tween all = Tweens::Sequence()
                          .Append(MoveX(10, 0))
                          .Wait(0.5f)
                          .Append(inner)
                          .Join(Tweens::LocalMoveY(node, 1, 2))
                          .Append(MoveX(0, 1));
    // The joined move starts together with inner at 0.5 s and, being longer, ends at 2.5 s; the
    // last move then takes one second more. x therefore rests at 12 from 1.5 s to 2.5 s.
    EXPECT_EQ(all.Duration(), 3.5f);
    ExpectTrack({10, 11, 12, 12, 12, 6, 0});
    EXPECT_THAT(notes, ElementsAre("inner"));
    EXPECT_EQ(node->LocalPosition().y, 1);
}

TEST_F(TweenTest, Loops) {
    MoveX(2, 1).SetLoops(3, LoopType::Yoyo).SetDelay(0.5f);
    // Half a second of delay, then up, down and up again: an odd number of laps ends at the far
    // value.
    ExpectTrack({0, 1, 2, 1, 0, 1, 2, 2});
    MoveX(4, 1).SetLoops(2, LoopType::Incremental);
    // Each lap starts where the last one ended and covers the same distance: 2 to 4, then 4 to 6.
    ExpectTrack({3, 4, 5, 6, 6});
    const Tween endless =
        Tweens::Sequence().Append(MoveX(8, 1)).Call(Note("lap")).Append(MoveX(6, 0.5f)).SetLoops(kForever);
    // A lap lasts 1.5 s, so within these 3.5 s the call in its middle is passed at 1 s and 2.5 s.
    ExpectTrack({7, 8, 6, 7, 8, 6, 7});
    EXPECT_THAT(notes, ElementsAre("lap", "lap"));
    endless.Kill();
    Tweens::Sequence().Append(MoveX(0, 0.5f)).Append(MoveX(2, 1)).SetLoops(3, LoopType::Yoyo);
    // The starting 7 belongs to the lap: going backwards, x passes 0 and returns to 7 before
    // setting out again.
    ExpectTrack({0, 1, 2, 1, 0, 7, 0, 1, 2});
}

TEST_F(TweenTest, AKillNeverCompletesEvenFromInside) {
    Tweens::Sequence()
        .Call({kNoOwner,
               [this] {
                   // Kills the sequence that is running this very callback, along with the
                   // namesake below. Its later call and its completion must not follow, but the
                   // move started after the kill runs to its end.
                   Tweens::Kill("doomed");
                   MoveX(1, 0.5f);
               }})
        .Call(Note("after the kill"))
        .SetId("doomed")
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Tweens::Sequence().Wait(0.1f).Call(Note("namesake")).SetId("doomed");
    Step(1);
    EXPECT_THAT(notes, ElementsAre("kill"));
    EXPECT_EQ(node->LocalPosition().x, 1);
}

TEST_F(TweenTest, ADeadTargetEndsItsTweensButNotTheCallsAfterThem) {
    MoveX(1, 1).OnComplete(Note("complete"));
    Tweens::Sequence().Append(MoveX(1, 1)).SetLoops(kForever);
    // The move ends when its target dies, yet the sequence goes on to its call. The single move
    // does not count as completed, and the endless sequence must not keep looping over nothing.
    Tweens::Sequence().Append(MoveX(1, 1)).Call(Note("input back on"));
    Step(0.5f);
    node->DestroyNow();
    Step(1);
    EXPECT_THAT(notes, ElementsAre("input back on"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ShakesAndPunchesComeBackAndAWorldMoveMovesTheWorldPlace) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetPosition({10, 0, 0});
    node->SetParent(parent);
    node->SetLocalPosition(Vec3(0));
    // The goal is a world position: with the parent at 10, a world x of 12 is a local x of 2.
    Tweens::MoveX(node, 12, 1);
    Tweens::ShakeRotation(node, {0, 0, 30}, 1);
    const Ref<Node> other = Node::Create("other");
    Tweens::PunchPosition(other, {2, 0, 0}, 1);
    Step(0.5f);
    EXPECT_NE(other->LocalPosition(), Vec3(0));
    Step(0.6f);
    EXPECT_NEAR(node->Position().x, 12, 1e-3);
    EXPECT_NEAR(node->LocalPosition().x, 2, 1e-3);
    EXPECT_NEAR(EulerAngles(node->LocalRotation()).z, 0, 1e-3);
    // Exact equality, as a punch must leave no residue behind.
    EXPECT_EQ(other->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, PunchesAndJumpsLeaveAndLand) {
    Tweens::PunchScale(node, Vec3(1), 1);
    Tweens::LocalJump(node, {4, 0, 0}, 3, 1, 1);
    Tweens::RotateBy(node, {0, 0, 450}, 1);
    Step(0.1f);
    // The punch is at its peak after a tenth of its time, with the full strength of 1 added to the
    // scale of 1. The jump peaks halfway.
    EXPECT_NEAR(node->LocalScale().x, 2, 1e-3);
    Step(0.4f);
    EXPECT_NEAR(node->LocalPosition().y, 3, 1e-3);
    Step(0.5f);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    EXPECT_EQ(node->LocalPosition(), Vec3(4, 0, 0));
    // 450 degrees are one full turn and 90 more.
    EXPECT_NEAR(EulerAngles(node->LocalRotation()).z, 90, 1e-3);
}

}  // namespace
}  // namespace lk
