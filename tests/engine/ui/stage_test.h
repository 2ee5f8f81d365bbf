// A fixture with the kit's stage, and a finger that takes canvas coordinates.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/blueprint.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace lk {

class StageTest : public EngineTest {
protected:
    // Set at construction, so that it is in place when EngineTest::SetUp runs.
    StageTest() { options.packageFolder = kPackage; }

    void SetUp() override {
        EngineTest::SetUp();
        stage = Kit("stage", {});
        page = stage->FindDeep("GameUI");
    }

    static Ref<Node> Kit(const std::string& part, Ref<Node> parent) {
        return Resources::Load<Blueprint>("kit/" + part)->Instantiate(parent);
    }
    static Ref<Node> Box(Ref<Node> parent, Vec2 size, Vec2 at = {}) {
        const Ref<Node> box = Node::Create("box", parent);
        box->SetSize(size);
        box->SetAnchoredPosition(at);
        return box;
    }

    // Goes from page units, with the origin in the page's middle and y upward, through the world
    // to screen pixels, so a test's coordinates do not depend on the canvas scale.
    Vec2 OnScreen(Vec2 at) const { return Vec2(CameraOf(*page)->WorldToScreen(page->ToWorld(Vec3(at, 0)))); }
    void Down(Vec2 at) { Feed(Input::QueuePointerDown, at); }
    void Move(Vec2 at) { Feed(Input::QueuePointerMove, at); }
    void Up(Vec2 at) { Feed(Input::QueuePointerUp, at); }
    void Tap(Vec2 at) {
        Down(at);
        Up(at);
        Tick();
    }
    // Leaves the finger down.
    void Slide(Vec2 from, Vec2 to, int ticks = 10) {
        // Each move takes a tick of its own, so fewer ticks over the same distance make a faster
        // finger. The last move lands exactly on the end point.
        Down(from);
        for (int i = 1; i <= ticks; ++i) Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(ticks)));
    }

    Ref<Node> stage, page;

private:
    void Feed(void (*queue)(Vec2, int), Vec2 at) {
        // The Tick comes right after the event, so its effects can be checked as soon as the
        // helper returns.
        queue(OnScreen(at), 0);
        Tick();
    }
};

}  // namespace lk
