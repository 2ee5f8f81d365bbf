/*
 * Plays pointer input against world objects seen through a camera, and reads back what SpriteDrag,
 * QVDrawingboard and SortLayerHelperScript did to them. The base fixture puts up the camera and
 * turns points of the plane z = 0 into screen positions; the drag fixture adds a bun with a
 * collider, a sprite and the drag. Pointer events are queued, so ticks or steps have to follow
 * them before their result is checked.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/input/sprite_drag.h"
#include "foundation/widgets/qv_drawingboard.h"
#include "foundation/widgets/sort_layer_helper_script.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using QVLibraryVessaVUI::SpriteDrag;

// Keeps the last node sent under each message name. The any_cast throws if the argument is
// anything but a Ref to a Node.
struct Plate : Component {
    void OnMessage(std::string_view name, const std::any& argument) override {
        heard[std::string(name)] = std::any_cast<Ref<Node>>(argument);
    }
    OrderedMap<std::string, Ref<Node>> heard;
};

struct WorldPointerTest : EngineTest {
    WorldPointerTest() { options.packageFolder = kPackage; }
    void SetUp() override {
        EngineTest::SetUp();
        Node::Create("camera")->Add<Camera>()->node->SetPosition({0, 0, -10});
    }
    static Vec2 OnScreen(float x, float y) { return Vec2(Camera::Main()->WorldToScreen({x, y, 0})); }
};

struct SpriteDragTest : WorldPointerTest {
    void SetUp() override {
        WorldPointerTest::SetUp();
        bun = Node::Create("bun");
        bun->Add<BoxCollider>();
        sprite = bun->Add<SpriteRenderer>();
        drag = bun->Add<SpriteDrag>();
        drag->dragChangeOrder = 10;
        drag->dragChangeScale = 2;
        drag->releaseAutoBack = true;
    }
    // Expects the bun at x = 0. The press lands 0.25 to the right of its centre and the pointer
    // moves to x + 0.25, so a bun that ends at x has kept its grip and has not jumped to the
    // pointer. The pointer stays down; releasing it is left to the test.
    void DragTo(float x) {
        Input::QueuePointerDown(OnScreen(0.25f, 0));
        Tick(2);
        Input::QueuePointerMove(OnScreen(x + 0.25f, 0));
        Step(1);
        EXPECT_NEAR(bun->Position().x, x, 1e-3);
        EXPECT_EQ(sprite->sorting.order, 10);
    }

    Ref<Node> bun;
    Ref<SpriteRenderer> sprite;
    Ref<SpriteDrag> drag;
};

TEST_F(SpriteDragTest, IsDraggedDroppedAndReturned) {
    const auto plate = Node::Create("plate")->Add<Plate>();
    plate->node->Add<BoxCollider>();
    plate->node->SetPosition({3, 0, -2});
    drag->sendHoverEvent = true;
    // Each effect must bring the bun back to 0, which the next round's press relies on as well.
    for (const auto effect : {SpriteDrag::DragBackEffect::TweenPosition, SpriteDrag::DragBackEffect::TweenScale,
                              SpriteDrag::DragBackEffect::Immediately}) {
        drag->backEffect = effect;
        plate->heard.clear();
        DragTo(3);
        EXPECT_EQ(plate->heard.ValueOr("OnHover"), bun);
        EXPECT_FALSE(plate->heard.Contains("OnDrop"));

        Input::QueuePointerUp(OnScreen(3, 0));
        Step(0.6f);
        EXPECT_EQ(plate->heard.ValueOr("OnDrop"), bun);
        EXPECT_EQ(bun->Position(), Vec3(0));
        EXPECT_EQ(bun->LocalScale(), Vec3(1));
        EXPECT_EQ(sprite->sorting.order, 0);
    }
}

TEST_F(SpriteDragTest, ThePressIsRememberedAndADragCanBeCalledOff) {
    const Ref<Node> trigger = Node::Create("trigger");
    trigger->SetPosition({1, 0, 0});
    drag->triggerPos = trigger;
    // Moves the clock off zero, so that a press time that was never recorded fails the check
    // below.
    clock.Skip(5);
    DragTo(2);
    EXPECT_TRUE(drag->isDragging());
    EXPECT_GE(drag->mouseDownTime(), 5);
    EXPECT_EQ(drag->mousePressPosition(), OnScreen(0.25f, 0));
    EXPECT_NEAR(drag->orginToTriggerOffset().x, 1, 1e-3);
    drag->canDrag(false);
    EXPECT_FALSE(drag->isDragging() || drag->canDrag());
    // No release runs: the bun stays where it was dragged to.
    Input::QueuePointerUp(OnScreen(2, 0));
    Step(0.6f);
    EXPECT_NEAR(bun->Position().x, 2, 1e-3);

    // Each part of the pose from before the drag comes back alone.
    bun->SetLocalScale(3);
    bun->SetLocalRotation(glm::angleAxis(1.0f, Vec3(0, 0, 1)));
    drag->SetDefaultPosition();
    EXPECT_EQ(bun->Position(), Vec3(0));
    EXPECT_EQ(bun->LocalScale(), Vec3(3));
    drag->SetDefaultScale();
    EXPECT_EQ(bun->LocalScale(), Vec3(1));
    EXPECT_NE(bun->LocalRotation(), Quat(1, 0, 0, 0));
    drag->SetDefaultRotation();
    EXPECT_EQ(bun->LocalRotation(), Quat(1, 0, 0, 0));
}

TEST_F(SpriteDragTest, AReleaseAmongTwoFingersStillFadesTheSpriteAway) {
    drag->backEffect = SpriteDrag::DragBackEffect::FadeOutDestroy;
    DragTo(2);
    // A second finger, on empty ground, is still down when the first is released.
    Input::QueuePointerDown(OnScreen(-3, 0), 1);
    Tick();
    Input::QueuePointerUp(OnScreen(2, 0));
    Step(0.3f);
    // About half way through the fade. After as long again the node is destroyed and its Ref tests
    // false.
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.1f);
    Step(0.3f);
    EXPECT_FALSE(bun);
}

TEST_F(WorldPointerTest, AStrokeShowsInTheBoardsPixelsAndItsCoverage) {
    const auto node = Node::Create("board");
    node->SetLocalScale(10);
    node->Add<MeshRenderer>()->mesh = node->Add<MeshCollider>()->mesh = Mesh::Quad();
    const auto board = node->Add<QVDrawingboard>();
    Tick();
    // Copies the four channel bytes of one pixel. Rows lie one after another, so pixel (x, y)
    // starts at byte (y * width + x) * 4. The board is read anew on each call, so earlier results
    // do not change.
    const auto at = [&](int x, int y) {
        const Pixels pixels = board->Board()->ReadPixels();
        return std::vector(&pixels.rgba[(y * pixels.width + x) * 4], &pixels.rgba[(y * pixels.width + x + 1) * 4]);
    };

    board->DrawLine(OnScreen(-3.5f, 2.5f), OnScreen(3.5f, 2.5f), {1, 0, 0, 1}, Vec2(8));
    // The quad spans -5 to 5, so y = 6 misses it and the call reports that nothing was drawn.
    EXPECT_FALSE(board->DrawPoint(OnScreen(0, 6), {}, Vec2(8)));
    // World y 2.5 is in the upper half and lands in row 64, while row 192 stays clear: rows count
    // from the top.
    EXPECT_THAT(at(140, 64), testing::ElementsAre(255, 0, 0, 255));
    EXPECT_EQ(at(140, 192)[3], 0);
    EXPECT_TRUE(board->IsFinishDraw(0.08f));
    EXPECT_FALSE(board->IsFinishDraw(0.09f));

    board->Clear();
    EXPECT_EQ(at(140, 64)[3], 0);
    EXPECT_FALSE(board->IsFinishDraw(0.01f));

    // Straight into the pixels: one stamp, and a row of them a gap apart that ends at the last whole gap.
    const int row = board->Board()->Height() / 2;
    board->RenderToTexture(*board->Board(), *Texture::White(), Vec2(120, row), {0, 0, 1, 1}, Vec2(6));
    board->RenderToTexture(*board->Board(), *Texture::White(), Vec2(20, row), Vec2(63, row), {0, 1, 0, 1}, Vec2(6));
    EXPECT_THAT(at(120, row), testing::ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(at(20, row), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(at(60, row), testing::ElementsAre(0, 255, 0, 255));
    EXPECT_EQ(at(66, row)[3], 0);
}

TEST_F(WorldPointerTest, OneSortingReachesEverySpriteBelowAndAnOrderOnlyThoseFoundBefore) {
    const Ref<Node> stall = Node::Create("stall");
    const Ref<SpriteRenderer> sign = Node::Create("sign", stall)->Add<SpriteRenderer>();
    const auto helper = stall->Add<SortLayerHelperScript>();
    // The value is stored although no sprite takes it yet. SetLayerName() below finds the sprites
    // and gives them the layer together with this 4.
    helper->SetLayerValue(4);
    EXPECT_EQ(sign->sorting, Sorting{}) << "no renderer is known yet";

    helper->SetLayerName("GameUI");
    EXPECT_EQ(helper->LayerName(), "GameUI");
    EXPECT_EQ(sign->sorting, (Sorting{SortingLayer::GameUI, 4}));
    const Ref<SpriteRenderer> late = Node::Create("late", stall)->Add<SpriteRenderer>();
    // Reaches only the sprites found by SetLayerName(), so the late one keeps its default sorting.
    helper->SetLayerValue(7);
    EXPECT_EQ(helper->LayerValue(), 7);
    EXPECT_EQ(sign->sorting, (Sorting{SortingLayer::GameUI, 7}));
    EXPECT_EQ(late->sorting, Sorting{});
}

}  // namespace
}  // namespace lk
