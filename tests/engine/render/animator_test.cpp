/*
 * Plays a few short clips on a node with a leg and an arm, and checks poses, events and states
 * tick by tick. A tick is a sixtieth of a second, so walk, half a second long, takes 30. SetUp
 * gives each clip an event at its end, which reaches Listener as a message; a test can react to it
 * there, while the animator is still updating.
 */
#include "engine/animation/animator.h"

#include <nlohmann/json.hpp>

#include "engine/scene/blueprint.h"
#include "support/engine_test.h"

namespace lk {
namespace {

struct Listener : Component {
    int heard = 0;
    Action then;

    void OnMessage(std::string_view, const std::any&) override {
        ++heard;
        // Comes last, because the handler may destroy the node that this listener is on.
        then();
    }
};

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Keys are added to a piece's place at rest: the leg stands at x = 1, so walk takes it
        // from 1 to 11.
        const Ref<Node> root = Blueprint(Json::parse(R"({
            "Animator": {"defaultState": "idle", "idleState": "idle", "holds": ["sit"], "clips": {
                "idle": {"loop": true, "length": 10},
                "walk": {"pieces": {"leg": {"x": [[0, 0], [0.5, 10]]}, "arm": {"x": [[0, 0], [0.5, 10]]}}},
                "sit": {"pieces": {"leg": {"y": [[0, 0], [0.1, -3]], "active": [[0, 1], [0.1, 0]]}}},
                "carry": {"length": 0.2, "pieces": {"arm": {"x": [[0, 100]]}}}}},
            "children": [{"name": "leg", "at": [1, 0], "children": [{"name": "arm"}]}]})"))
                                   .Instantiate();
        animator = root->Get<Animator>();
        listener = root->Add<Listener>();
        for (const auto& clip : animator->Clips()) clip->events.push_back({clip->length, "over"});
    }

    Vec3 PlaceOf(const char* name) const { return animator->node->FindDeep(name)->LocalPosition(); }

    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, AnEventAtTheEndFiresOnItsTickOnceOrOnEveryLap) {
    EXPECT_FALSE(animator->Play("fly"));
    EXPECT_FALSE(animator->HasState("walk", Animator::kLayerCount));
    animator->Play("walk");
    Tick(29);
    EXPECT_EQ(listener->heard, 0);
    Tick();
    EXPECT_EQ(listener->heard, 1);
    // These ticks are less than two seconds of idle, well short of its own event at 10 seconds.
    Tick(100);
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(PlaceOf("leg").x, 1);

    animator->Play("walkLoop");
    Tick(30 * 100);
    // 3000 ticks are 100 laps, added to the one message heard before.
    EXPECT_EQ(listener->heard, 101);
    EXPECT_EQ(animator->CurrentClipName(), "walk");
}

TEST_F(AnimatorTest, EventsAtTheStartAndInTheMiddleFireOnceALap) {
    animator->Clips()[1]->events = {{0, "start"}, {0.25f, "middle"}};
    animator->Play("walkLoop");
    // In 89 ticks there are starts at 0, 30 and 60 and middles at 15, 45 and 75. One more tick
    // would begin a fourth lap.
    Tick(30 * 3 - 1);
    EXPECT_EQ(listener->heard, 6);
}

TEST_F(AnimatorTest, AHandlerMayPlaySomethingElseOrDestroyTheNode) {
    listener->then = {animator, [this] { animator->Play("sit"); }};
    animator->Play("walk");
    Tick(30);
    // What the handler plays must not be replaced by idle, which otherwise follows the end of
    // walk.
    EXPECT_EQ(animator->CurrentState(), "sit");
    listener->then = {animator, [this] { animator->node->DestroyNow(); }};
    Tick(10);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, AHeldClipKeepsItsLastPoseUntilTheNodeIsSwitchedOff) {
    std::string completed;
    animator->OnComplete.Add(kNoOwner, [&](const std::string& name) { completed += name; });
    animator->Play("sit");
    Step(1);
    EXPECT_EQ(completed, "sit");
    EXPECT_EQ(PlaceOf("leg"), Vec3(1, -3, 0));
    EXPECT_FALSE(animator->node->Find("leg")->IsActive());
    // Switching off drops the held clip, so the leg returns to its place at rest and is active
    // again.
    animator->node->SetActive(false);
    animator->node->SetActive(true);
    Tick();
    EXPECT_EQ(PlaceOf("leg"), Vec3(1, 0, 0));
    EXPECT_TRUE(animator->node->Find("leg")->IsActive());
}

TEST_F(AnimatorTest, TheUpperLayerMovesOnlyWhatItKeysAndIsSilentWithoutWeight) {
    animator->Play("walk");
    animator->Play("carryLoop", 1);
    Tick(15);
    EXPECT_NEAR(PlaceOf("arm").x, 5, 0.01);
    // carry ended a lap at tick 12, but its event is not sent at weight 0.
    EXPECT_EQ(listener->heard, 0);
    animator->SetLayerWeight(1, 1);
    Tick(9);
    EXPECT_NEAR(PlaceOf("arm").x, 100, 0.01);
    // After 24 ticks walk has moved the leg by 8 from its 1, and carry ends its second lap on this
    // tick.
    EXPECT_NEAR(PlaceOf("leg").x, 9, 0.01);
    EXPECT_EQ(listener->heard, 1);

    int completed = 0;
    animator->OnComplete.Add(kNoOwner, [&](const std::string&) { ++completed; });
    animator->SetLayerSilent(1, true);
    Tick(60);
    EXPECT_NEAR(PlaceOf("arm").x, 100, 0.01);
    // The new message and the completion are walk's, at tick 30; the five laps that carry ends
    // meanwhile stay silent.
    EXPECT_EQ(listener->heard, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(AnimatorTest, ALayerTakesOverAndGivesWayOverTheSecondsAsked) {
    animator->Play("carryLoop", 1);
    animator->SetLayerWeight(1, 1, 0.5f);
    Tick(15);
    EXPECT_NEAR(PlaceOf("arm").x, 50, 0.01);
    Tick(30);
    EXPECT_NEAR(PlaceOf("arm").x, 100, 0.01);
    EXPECT_EQ(animator->LayerWeight(1), 1);

    animator->SetLayerWeight(1, 0.2f, 0.2f);
    Tick(6);
    // Halfway from 1 to 0.2 the weight is 0.6.
    EXPECT_NEAR(PlaceOf("arm").x, 60, 0.01);
    // Without seconds the weight changes at once, which also ends the fade under way.
    animator->SetLayerWeight(1, 0);
    Tick();
    EXPECT_EQ(PlaceOf("arm").x, 0);
}

}  // namespace
}  // namespace lk
