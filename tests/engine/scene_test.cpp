/*
 * Covers the life of nodes and components: the order of hooks, activation, destruction from within
 * callbacks, blueprints and cloning, anchored layout, and holding the scene for an overlay. Probe
 * appends a line to the global sHooks in each hook it overrides, prefixed with its node's name,
 * and the tests compare that list with the expected order. TakeHooks hands the list over and
 * empties it, so a test can check one stage at a time. Many tests advance the engine with Tick or
 * Step between building a tree and looking at it.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace lk {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> sHooks;

// Notes each hook, and can be told to misbehave in one.
class Probe : public Component {
public:
    Ref<Node> friendNode;
    std::vector<Ref<Probe>> peers;
    int number = 0;
    // Called on every update and on destruction. Left unset they do nothing, so the hooks need no
    // check.
    Action inUpdate, inDestroy;

    // These names are the keys that a blueprint uses for the fields.
    void Describe(Fields& f) override {
        f("friendNode", friendNode);
        f("peers", peers);
        f("number", number);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Noted first, because inUpdate may destroy the node whose name the note needs. The same
        // goes for OnDestroy.
        Note("update");
        inUpdate();
    }
    void OnAnimate() override { Note("animate"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override {
        Note("destroy");
        inDestroy();
    }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    // Marks where the two kinds of wait resume within a tick, relative to the component hooks.
    Routine NoteWaits() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
    }

private:
    void Note(const std::string& hook) const { sHooks.push_back(node->name + " " + hook); }
};
LK_COMPONENT(Probe);

namespace {

// Per-tick hooks that a class leaves as they are in Component are never called, and the others are, private or not.
class Still : public Component {};
class LateOnly : public Component {
    void OnLateUpdate() override {}
};

using SceneTest = EngineTest;

std::vector<std::string> TakeHooks() { return std::exchange(sHooks, {}); }

TEST(ComponentType, KnowsWhichPerTickHooksAClassOverrides) {
    const auto hooks = [](const ComponentType& type) {
        return std::array{type.updates, type.animates, type.lateUpdates};
    };
    EXPECT_EQ(hooks(ComponentType::Of<Probe>()), (std::array{true, true, true}));
    EXPECT_EQ(hooks(ComponentType::Of<Still>()), (std::array{false, false, false}));
    EXPECT_EQ(hooks(ComponentType::Of<LateOnly>()), (std::array{false, false, true}));
}

TEST_F(SceneTest, ATickCallsTheHooksInOrder) {
    const auto probe = Node::Create("a")->Add<Probe>();
    EXPECT_THAT(TakeHooks(), ElementsAre("a create", "a enable"));

    probe->Start(probe->NoteWaits());
    Tweens::Sequence().Call([] { sHooks.emplace_back("tween"); });
    // Takes effect only at the end of the tick, so the whole round of hooks still runs, with
    // disable and destroy last. The routine runs up to its first wait on Start and notes nothing
    // until the tick.
    probe->node->Destroy();
    Tick();
    EXPECT_THAT(TakeHooks(), ElementsAre("a start", "a update", "a routine", "tween", "a animate", "a late",
                                         "a end of frame", "a disable", "a destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, AnInactiveNodeIsCreatedButNeitherStartedNorFound) {
    const auto parent = Node::Create("parent");
    parent->SetActive(false);
    const auto child = Node::Create("child", parent);
    child->Add<Probe>();
    Tick();
    // The child itself was never switched off; its parent's state is enough to hold back enable,
    // start and the per-tick hooks. FindDeep still finds it, unlike FindActive.
    EXPECT_THAT(TakeHooks(), ElementsAre("child create"));
    EXPECT_FALSE(Node::FindActive("child"));
    EXPECT_EQ(parent->FindDeep("child"), child);

    parent->SetActive(true);
    Tick();
    engine->Quit();
    // Enable comes when the parent is switched on, start with the next tick, and quitting pauses
    // first. The nodes outlive Quit, as the last check shows.
    EXPECT_THAT(TakeHooks(), ElementsAre("child enable", "child start", "child update", "child animate", "child late",
                                         "child pause", "child quit"));
    EXPECT_EQ(Node::FindActive("parent/child"), child);
}

TEST_F(SceneTest, CallbacksMayDestroyTheirOwnObjectAndItsParent) {
    const auto parent = Node::Create("parent");
    const auto first = Node::Create("first", parent)->Add<Probe>();
    const auto second = Node::Create("second", parent)->Add<Probe>();
    // Captures a plain pointer, because the Ref is empty as soon as the node is destroyed.
    first->inUpdate = {first, [self = first.Get()] {
                           self->node->DestroyNow();
                           self->number = 1;  // Its memory is still there.
                       }};
    // The chain runs within a single update: first destroys its node, its OnDestroy destroys the
    // parent, and that takes second along and comes back to first. Each must be destroyed once
    // only, and second must not be updated afterwards.
    first->inDestroy = {parent, &Node::DestroyNow};
    Tick();
    EXPECT_FALSE(first || second || parent);
    EXPECT_EQ(std::ranges::count(sHooks, "first destroy"), 1);
    EXPECT_EQ(std::ranges::count(sHooks, "second destroy"), 1);
    EXPECT_EQ(std::ranges::count(sHooks, "second update"), 0);
    EXPECT_EQ(Scenes::NodeCount(), 0);
}

TEST_F(SceneTest, UsingAnEmptyHandleIsAFaultAndTheTickGoesOn) {
    const auto gone = Node::Create("gone");
    gone->DestroyNow();
    // May be stored where the dead node was; the old handle must stay empty rather than refer to
    // this one.
    Node::Create("heir of the slot");
    Node::Create("a")->Add<Probe>()->inUpdate = {kNoOwner, [gone] { gone->SetActive(false); }};
    Node::Create("b")->Add<Probe>();
    Tick();
    EXPECT_THAT(Faults::First(), ElementsAre(HasSubstr("empty Ref<Node>")));
    // The fault cuts short only the callback in a; b is still updated in the same tick.
    EXPECT_THAT(sHooks, testing::Contains("b update"));
    Faults::Forget();
}

TEST_F(SceneTest, CopiesReferToTheirOwnNodesAndKeepOutsideReferences) {
    // Paths start from the node that holds the component: "." is the node itself, ".." its parent,
    // "kid" a child.
    const Blueprint blueprint(Json::parse(R"({"name": "root", "Probe": {"peers": ["kid", "."], "number": 7},
        "children": [{"name": "kid", "at": [1, 2], "Probe": {"friendNode": ".."}}]})"));
    EXPECT_EQ(blueprint.Name(), "root");
    const auto original = blueprint.Instantiate();
    EXPECT_THAT(TakeHooks(), ElementsAre("kid create", "kid enable", "root create", "root enable"));
    const auto outsider = Node::Create("outsider");
    original->Get<Probe>()->friendNode = outsider;

    // The copy is placed under a child of the very tree being copied. References inside the tree
    // must point to the copied nodes, while outsider stays as it is.
    const auto copy = original->Clone(original->Find("kid"));
    const auto probe = copy->Get<Probe>();
    EXPECT_EQ(probe->number, 7);
    EXPECT_EQ(probe->friendNode, outsider);
    EXPECT_THAT(probe->peers, ElementsAre(copy->Find("kid")->Get<Probe>(), probe));
    EXPECT_EQ(probe->peers[0]->friendNode, copy);
    // The copy sits on the original kid at (1, 2), and its own kid is another (1, 2) further on.
    EXPECT_EQ(copy->Find("kid")->Position(), Vec3(2, 4, 0));
}

TEST_F(SceneTest, CheckNamesEachMistakeAndRunsNoHook) {
    const Blueprint blueprint(Json::parse(R"({"source": "f:1", "name": "n", "Nonsense": {}, "children": [
        {"source": "f:2", "Probe": {"numbr": 1}}, {"source": "f:3", "Probe": {"friendNode": "nobody"}}]})"));
    // One message per mistake, in tree order: an unknown component, an unknown field and a path
    // that leads nowhere. The second node has no name, hence the gap after f:2.
    EXPECT_THAT(blueprint.Check(),
                ElementsAre(HasSubstr("f:1: n: Nonsense"), HasSubstr("f:2: : Probe: numbr"), HasSubstr("nobody")));
    EXPECT_THAT(sHooks, testing::IsEmpty());
}

TEST_F(SceneTest, AnchorsFollowTheParentsRectangle) {
    const auto parent = Node::Create("parent");
    parent->SetSizeDelta({200, 100});
    const auto bar = Node::Create("bar", parent);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -20}, {-30, 0});
    // The parent spans -100 to 100 and -50 to 50. Anchored to its whole top edge, the bar reaches
    // from -90 to 70 and from 30 to 50, so its centre is (-10, 40).
    EXPECT_EQ(bar->Position(), Vec3(-10, 40, 0));
    EXPECT_EQ(bar->OffsetMin(), Vec2(10, -20));
    EXPECT_EQ(bar->OffsetMax(), Vec2(-30, 0));

    parent->SetSizeDelta({400, 300});
    parent->SetLocalScale(2);
    // Offsets stay fixed while the parent grows: -190 to 170 is 360 wide, and the centre (-10,
    // 140) is doubled by the parent's scale. Size is not affected by scale.
    EXPECT_EQ(bar->Size(), Vec2(360, 20));
    EXPECT_EQ(bar->Position(), Vec3(-20, 280, 0));
    bar->SetParent(nullptr, Keep::World);
    EXPECT_EQ(bar->Position(), Vec3(-20, 280, 0));
    // Without the parent, the bar must carry the scale of 2 itself to look the same.
    EXPECT_EQ(bar->LocalScale(), Vec3(2));
}

TEST_F(SceneTest, AHoldStopsEverythingOutsideItsOverlay) {
    const auto game = Node::Create("game"), overlay = Node::Create("overlay");
    game->Add<Probe>();
    Tweens::LocalMoveX(game, 1, 1);
    Tweens::LocalMoveX(overlay, 1, 1);
    Scenes::HoldFor(overlay);
    // Drops the create and enable notes, so that anything noted later comes from the held time.
    TakeHooks();
    Step(1);
    EXPECT_THAT(sHooks, testing::IsEmpty());
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_EQ(game->Position().x, 0);
    // The overlay's tween runs although Time::Now stands still. Destroying the overlay ends the
    // hold, and the game's tween then takes its full second.
    EXPECT_EQ(overlay->Position().x, 1);

    overlay->DestroyNow();
    Step(1);
    EXPECT_EQ(game->Position().x, 1);
}

}  // namespace
}  // namespace lk
