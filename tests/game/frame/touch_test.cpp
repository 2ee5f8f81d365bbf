#include <nlohmann/json.hpp>

#include "engine/physics/collider.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/frame_test.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/drag_scroll_rect.h"
#include "game/frame/input/forward_event.h"
#include "game/frame/input/input_manager.h"

namespace lk {
namespace {

class TouchTest : public FrameTest {
protected:
    Action Note(char mark) {
        return {kNoOwner, [this, mark] { heard += mark; }};
    }

    // Answers what was heard, without repeats.
    std::string Swipe(Vec2 from, Vec2 by, const std::function<void()>& midway = [] {}) {
        heard.clear();
        Input::QueuePointerDown(from);
        Tick(2);
        Input::QueuePointerMove(from + by);
        Tick(2);
        midway();
        Input::QueuePointerMove(from + by);
        Input::QueuePointerUp(from + by);
        Tick(3);
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        return heard;
    }

    static Ref<Node> Pad() {
        const Ref<Node> pad = Node::Create("pad", Node::FindActive("GameUI"));
        pad->SetSize({400, 400});
        return pad;
    }

    const Vec2 centre{540, 1200};
    std::string heard;
};

TEST_F(TouchTest, APressOnAColliderEndsInAClickOrAnEnd) {
    const Ref<Node> stage = OpenPage()->node;
    FieldReader(Json{{"camera", "UICamera"}}, stage).ReadInto(Fields::Of(*stage->Add<InputManager>()));
    const Ref<Node> stove = Node::Create("stove");
    stove->Add<BoxCollider>();
    const auto listener = CustomEventTriggerListener::Get(stove);
    listener->OnBegin.Add(kNoOwner, Note('b'));
    listener->OnMove.Add(kNoOwner, Note('m'));
    listener->OnClick.Add(kNoOwner, Note('c'));
    listener->OnEnd.Add(kNoOwner, Note('e'));

    EXPECT_EQ(Swipe(centre, {0, 0}), "bc");
    EXPECT_EQ(Swipe(centre, {29, 0}), "bmc");
    EXPECT_EQ(Swipe(centre, {31, 0}), "bme");
    EXPECT_EQ(Swipe(centre, {0, 0}, [] { InputManager::SetTouchEnable(false); }), "b");
    InputManager::SetTouchEnable(true);
    GameUtil::AddClickEvent(Pad(), {kNoOwner, Note('u')});
    EXPECT_EQ(Swipe(centre, {0, 0}), "u");
}

TEST_F(TouchTest, ATrackedDragFollowsTheFingerOffItsNode) {
    OpenPage();
    const auto note = [this](char mark) { return Ondrel::DragCallback(kNoOwner, Note(mark)); };
    GameUtil::AddTouchEventX(Pad(), {note('b'), note('d'), note('m'), note('u'), note('e'), note('c')});
    EXPECT_EQ(Swipe(centre, {0, 0}), "bdmuec");
    EXPECT_EQ(Swipe(centre, {400, 0}), "bdmue");
}

TEST_F(TouchTest, AForwardedDragThatIsCutOffEndsExactlyOnce) {
    OpenPage();
    const auto forwarder = Pad()->Add<ForwardEvent>();
    forwarder->target = Node::Create("target");
    int ends = 0;
    EventTriggerListener::Get(forwarder->target)->OnBeginDragging.Add(kNoOwner, Note('b'));
    EventTriggerListener::Get(forwarder->target)->OnEndDragging.Add(kNoOwner, [&] { ++ends; });
    EXPECT_EQ(Swipe(centre, {100, 0}, [&] { forwarder->SetEnabled(false); }), "b");
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchTest, ACellPassesItsDragToItsListAndItsListener) {
    OpenPage();
    const auto list = Pad()->Add<ScrollView>();
    list->inertia = false;
    list->content = Node::Create("content", list->node);
    list->content->SetSize({400, 2000});
    const Ref<Node> cell = Node::Create("cell", list->content);
    cell->SetSize({400, 2000});
    const auto relay = cell->Add<DragScrollRect>();
    relay->mInETL = EventTriggerListener::Get(Node::Create("listener"));
    relay->mInETL->OnBeginDragging.Add(kNoOwner, Note('b'));
    relay->mInETL->OnEndDragging.Add(kNoOwner, Note('e'));

    const auto dragOn = [&] {
        const float before = list->content->AnchoredPosition().y;
        Input::QueuePointerMove(centre + Vec2(0, 200));
        Tick(2);
        EXPECT_NEAR(list->content->AnchoredPosition().y - before, 100, 1);
    };
    EXPECT_EQ(Swipe(centre, {0, 100}, dragOn), "be");
    EXPECT_FALSE(list->IsDragging());
}

}  // namespace
}  // namespace lk
