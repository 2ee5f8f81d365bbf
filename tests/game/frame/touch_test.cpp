/*
 * Drives the touch and pointer code with queued input and compares what the listeners heard. The
 * swiping tests lay a pad or a collider under the finger and let Swipe queue a press, a move and a
 * release, with ticks between them. Listeners add letters to one shared string, so both the kinds
 * of events and their order can be checked. The forwarder test calls the handlers directly
 * instead, and other tests ask GameUtil where the finger or a point lies.
 */
#include <nlohmann/json.hpp>

#include "engine/os/screen.h"
#include "engine/physics/collider.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/frame_test.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/drag_scroll_rect.h"
#include "game/frame/input/forward_event.h"
#include "game/frame/input/input_manager.h"
#include "game/frame/input/pointer.h"
#include "game/frame/util/tween_effects.h"
#include "support/log_lines.h"

namespace lk {
namespace {

class TouchTest : public FrameTest {
protected:
    // The callback holds a pointer to the fixture, so it must not run once the test is over. Marks
    // pile up in the order in which the callbacks run.
    Action Note(char mark) {
        return {kNoOwner, [this, mark] { heard += mark; }};
    }

    // Answers what was heard, without repeats.
    std::string Swipe(Vec2 from, Vec2 by, const std::function<void()>& midway = [] {}) {
        // Marks of an earlier swipe are dropped here, so a test can swipe several times and
        // compare each result alone.
        heard.clear();
        Input::QueuePointerDown(from);
        Tick(2);
        Input::QueuePointerMove(from + by);
        Tick(2);
        // Runs while the finger is still down, so a test can switch something off or drag further
        // in mid-gesture.
        midway();
        // Brings the finger back if midway moved it, so the release happens at from + by in any
        // case.
        Input::QueuePointerMove(from + by);
        Input::QueuePointerUp(from + by);
        Tick(3);
        // Only neighbouring repeats are merged: "bmmc" becomes "bmc", but "bmb" would stay as it
        // is. A mark heard on several ticks thus counts once, and a test that must count repeats
        // needs its own counter.
        heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
        return heard;
    }

    static Ref<Node> Pad() {
        // The parent is looked up among the active nodes, so the page has to be open before a pad
        // is made.
        const Ref<Node> pad = Node::Create("pad", Node::FindActive("GameUI"));
        pad->SetSize({400, 400});
        return pad;
    }

    const Vec2 centre{540, 1200};
    std::string heard;
};

TEST_F(TouchTest, APressOnAColliderEndsInAClickOrAnEnd) {
    const Ref<Node> stage = OpenPage()->node;
    // The manager gets its camera by name through its fields, the same way as from data.
    FieldReader(Json{{"camera", "UICamera"}}, stage).ReadInto(Fields::Of(*stage->Add<InputManager>()));
    const Ref<Node> stove = Node::Create("stove");
    stove->Add<BoxCollider>();
    const auto listener = CustomEventTriggerListener::Get(stove);
    listener->OnBegin.Add(kNoOwner, Note('b'));
    listener->OnMove.Add(kNoOwner, Note('m'));
    listener->OnClick.Add(kNoOwner, Note('c'));
    listener->OnEnd.Add(kNoOwner, Note('e'));

    // Opened before the three swipes and read before the fourth, so the counts below cover these
    // three alone.
    const LogLines log;
    EXPECT_EQ(Swipe(centre, {0, 0}), "bc");
    // A finger that strays by 29 still clicks, while at 31 the press closes with an end instead of
    // a click. That gives two clicks and one end over the three swipes.
    EXPECT_EQ(Swipe(centre, {29, 0}), "bmc");
    EXPECT_EQ(Swipe(centre, {31, 0}), "bme");
    for (const auto& [trace, count] :
         {std::pair{"down: stove", 3}, {"up: stove", 3}, {"click: stove", 2}, {"end: stove", 1}}) {
        EXPECT_EQ(log.Count(std::string("InputManager ") + trace), count) << trace;
    }
    // This line may be logged on many ticks of one press, so only a lower bound is checked.
    EXPECT_GE(log.Count("InputManager held: stove"), 3);
    // Touch is switched off while the finger is down, and the press then closes with neither a
    // click nor an end.
    EXPECT_EQ(Swipe(centre, {0, 0}, [] { InputManager::SetTouchEnable(false); }), "b");
    // The switch is static and not bound to this manager, so it is put back before the next swipe.
    InputManager::SetTouchEnable(true);
    // The pad lies over the stove at the same point. Only 'u' is heard, so a press taken by the
    // interface does not reach the collider behind it.
    GameUtil::AddClickEvent(Pad(), {kNoOwner, Note('u')});
    EXPECT_EQ(Swipe(centre, {0, 0}), "u");
}

TEST_F(TouchTest, ATrackedDragFollowsTheFingerOffItsNode) {
    OpenPage();
    const auto note = [this](char mark) { return Ondrel::DragCallback(kNoOwner, Note(mark)); };
    // The callbacks are given in the order in which a plain tap calls them, so "bdmuec" below is
    // simply the whole list.
    GameUtil::AddTouchEventX(Pad(), {note('b'), note('d'), note('m'), note('u'), note('e'), note('c')});
    EXPECT_EQ(Swipe(centre, {0, 0}), "bdmuec");
    // The pad is 400 wide, so a move of 400 carries the finger off it. The drag and the release
    // are still reported, and only the click is left out.
    EXPECT_EQ(Swipe(centre, {400, 0}), "bdmue");
}

// Hears every kind of interface event, by name.
struct Hearing : Component, PointerHandler {
    // Names are kept in order of arrival, so sequence and repeats both show in a comparison.
    std::vector<std::string> heard;

    bool TakesDrags() const override { return true; }
    void OnPointerEnter(const PointerEvent&) override { heard.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
    void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
    void OnDrop(const PointerEvent&) override { heard.push_back("drop"); }
    void OnPointerDown(const PointerEvent&) override { heard.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnSelect(const SelectionEvent&) override { heard.push_back("select"); }
    void OnDeselect(const SelectionEvent&) override { heard.push_back("deselect"); }
    void OnScroll(const PointerEvent&) override { heard.push_back("scroll"); }
    void OnMove(const SelectionEvent&) override { heard.push_back("move"); }
    void OnUpdateSelected(const SelectionEvent&) override { heard.push_back("updateSelected"); }
    void OnInitializePotentialDrag(const PointerEvent&) override { heard.push_back("potentialDrag"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("beginDrag"); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("endDrag"); }
    void OnSubmit(const SelectionEvent&) override { heard.push_back("submit"); }
    void OnCancel(const SelectionEvent&) override { heard.push_back("cancel"); }
};

// The seventeen kinds, each with the switch that forwards it alone, in the order in which a forwarder is sent them.
const std::pair<const char*, bool ForwardEvent::*> kKinds[] = {
    {"enter", &ForwardEvent::onPointerEnter},
    {"exit", &ForwardEvent::onPointerExit},
    {"down", &ForwardEvent::onPointerDown},
    {"up", &ForwardEvent::onPointerUp},
    {"click", &ForwardEvent::onPointerClick},
    {"select", &ForwardEvent::onSelect},
    {"deselect", &ForwardEvent::onDeselect},
    {"scroll", &ForwardEvent::onScroll},
    {"move", &ForwardEvent::onMove},
    {"updateSelected", &ForwardEvent::onUpdateSelected},
    {"potentialDrag", &ForwardEvent::onInitializePotentialDrag},
    {"beginDrag", &ForwardEvent::onBeginDrag},
    {"drag", &ForwardEvent::onDrag},
    {"drop", &ForwardEvent::onDrop},
    {"endDrag", &ForwardEvent::onEndDrag},
    {"submit", &ForwardEvent::onSubmit},
    {"cancel", &ForwardEvent::onCancel},
};

// Puts a Hearing on the forwarder's target, calls each handler once in the order of kKinds and
// returns the names that got through. The target must be set beforehand, and should be a fresh
// node, since each call adds another Hearing.
std::vector<std::string> HeardThrough(ForwardEvent& forwarder) {
    const auto hearing = forwarder.target->Add<Hearing>();
    const PointerEvent pointer;
    const SelectionEvent selection;
    forwarder.OnPointerEnter(pointer);
    forwarder.OnPointerExit(pointer);
    forwarder.OnPointerDown(pointer);
    forwarder.OnPointerUp(pointer);
    forwarder.OnPointerClick(pointer);
    forwarder.OnSelect(selection);
    forwarder.OnDeselect(selection);
    forwarder.OnScroll(pointer);
    forwarder.OnMove(selection);
    forwarder.OnUpdateSelected(selection);
    forwarder.OnInitializePotentialDrag(pointer);
    forwarder.OnBeginDrag(pointer);
    forwarder.OnDrag(pointer);
    forwarder.OnDrop(pointer);
    forwarder.OnEndDrag(pointer);
    forwarder.OnSubmit(selection);
    forwarder.OnCancel(selection);
    return hearing->heard;
}

TEST_F(TouchTest, AForwarderPassesOnEveryKindOrOnlyThoseItIsSetFor) {
    const auto forwardAll = Node::Create("all")->Add<ForwardEvent>();
    forwardAll->target = Node::Create("target");
    std::vector<std::string> everyKind;
    for (const auto& [kind, flag] : kKinds) everyKind.emplace_back(kind);
    // forwardAll is left at its default here, so this also shows that a new forwarder passes on
    // everything.
    EXPECT_EQ(HeardThrough(*forwardAll), everyKind);

    for (const auto& [kind, flag] : kKinds) {
        const auto forwarder = Node::Create(kind)->Add<ForwardEvent>();
        forwarder->target = Node::Create("target");
        // With this off, the single switches decide. For "drag" all seventeen calls are made and
        // only "drag" arrives, which also shows that the other sixteen switches start off.
        forwarder->forwardAll = false;
        (*forwarder).*flag = true;
        EXPECT_THAT(HeardThrough(*forwarder), testing::ElementsAre(kind));
    }
}

TEST_F(TouchTest, AForwardedDragThatIsCutOffEndsExactlyOnce) {
    OpenPage();
    const auto forwarder = Pad()->Add<ForwardEvent>();
    forwarder->target = Node::Create("target");
    // Counted apart from the marks, because Swipe merges neighbouring repeats and would hide a
    // second end.
    int ends = 0;
    EventTriggerListener::Get(forwarder->target)->OnBeginDragging.Add(kNoOwner, Note('b'));
    EventTriggerListener::Get(forwarder->target)->OnEndDragging.Add(kNoOwner, [&] { ++ends; });
    // Disabling the forwarder in mid-drag has to send the end itself, and the release that follows
    // must not send another.
    EXPECT_EQ(Swipe(centre, {100, 0}, [&] { forwarder->SetEnabled(false); }), "b");
    EXPECT_EQ(ends, 1);
}

TEST_F(TouchTest, ACellPassesItsDragToItsListAndItsListener) {
    OpenPage();
    const auto list = Pad()->Add<ScrollView>();
    // Without inertia the content stops with the finger, so the distances below can be compared.
    list->inertia = false;
    list->content = Node::Create("content", list->node);
    list->content->SetSize({400, 2000});
    const Ref<Node> cell = Node::Create("cell", list->content);
    // The cell covers the whole content, so the press lands on the cell and the list can only move
    // through the relay.
    cell->SetSize({400, 2000});
    const auto relay = cell->Add<DragScrollRect>();
    relay->mInETL = EventTriggerListener::Get(Node::Create("listener"));
    relay->mInETL->OnBeginDragging.Add(kNoOwner, Note('b'));
    relay->mInETL->OnEndDragging.Add(kNoOwner, Note('e'));

    const auto dragOn = [&] {
        // Read after the first 100 of the swipe, so the start of the drag does not blur the
        // measure: from 100 to 200 the content must move by 100, within 1.
        const float before = list->content->AnchoredPosition().y;
        Input::QueuePointerMove(centre + Vec2(0, 200));
        Tick(2);
        EXPECT_NEAR(list->content->AnchoredPosition().y - before, 100, 1);
    };
    EXPECT_EQ(Swipe(centre, {0, 100}, dragOn), "be");
    EXPECT_FALSE(list->IsDragging());
}

TEST_F(TouchTest, APickedUpNodeGoesToTheFingerAndFollowsIt) {
    OpenPage();
    const Ref<Node> plate = Node::Create("plate");
    // Started first, so the test also shows that this animation does not keep the plate from
    // reaching the finger.
    GameUtil::PlaySuspendAnim(plate);
    Input::QueuePointerMove(centre + Vec2(200, 0));
    Tick();
    const Vec2 finger = GameUtil::GetViewTouchWorldPos();
    GameUtil::CommonTouchBeginAction(plate, false);
    // The pick-up is gradual: the plate is not at the finger straight after the call, but is there
    // after Step(1).
    EXPECT_NE(Vec2(plate->Position()), finger);
    Step(1);
    EXPECT_NEAR(glm::distance(Vec2(plate->Position()), finger), 0, 1e-3);

    Input::QueuePointerMove(centre - Vec2(100, 0));
    Tick();
    // Unlike the pick-up, a move sets the position at once, so it is compared exactly and without
    // a further step.
    GameUtil::CommonTouchMoveAction(plate);
    EXPECT_EQ(Vec2(plate->Position()), GameUtil::GetViewTouchWorldPos());
    EXPECT_NE(GameUtil::GetViewTouchWorldPos(), finger);
    // An empty node must be accepted too; nothing is expected of the call but that it returns.
    GameUtil::CommonTouchBeginAction({});
}

TEST_F(TouchTest, TheFingerIsFoundOnTheInterfacesPlane) {
    OpenPage();
    const Ref<Node> pad = Pad();
    // A round trip: the pad's position is projected to the screen, the finger is put there, and
    // the way back must end at the pad in all three coordinates, depth included.
    Input::QueuePointerMove(Vec2(CameraOf(*pad)->WorldToScreen(pad->Position())));
    Tick();
    EXPECT_NEAR(glm::distance(GameUtil::GetTouchWorldPosition(), pad->Position()), 0, 1e-2);
}

TEST_F(TouchTest, APointIsInViewOrInsideAColliderOnlyStrictly) {
    OpenPage();
    const Ref<Camera> camera = Camera::Main();
    ASSERT_TRUE(camera);
    const Vec2 screen = Screen::Size();
    EXPECT_TRUE(GameUtil::IsInView(camera->ScreenToWorld({screen / 2.0f, 1})));
    EXPECT_FALSE(GameUtil::IsInView(camera->ScreenToWorld({screen * 1.5f, 1})));

    const auto box = Node::Create("box")->Add<BoxCollider>();
    // The box reaches from -1 to 1. A point at x = 1 lies on the edge and counts as outside, while
    // z = 5 does not matter, so only x and y are tested.
    box->size = {2, 2, 2};
    const std::pair<Vec3, bool> points[] = {
        {{0, 0, 0}, true}, {{0.9f, -0.9f, 5}, true}, {{1, 0, 0}, false}, {{0, -1.5f, 0}, false}};
    for (const auto& [point, inside] : points) EXPECT_EQ(GameUtil::ContainsPoint(*box, point), inside) << point.x;
}

TEST_F(TouchTest, ACellGivenAListPassesItsDrags) {
    OpenPage();
    const auto list = Pad()->Add<ScrollView>();
    list->inertia = false;
    list->content = Node::Create("content", list->node);
    list->content->SetSize({400, 2000});
    const Ref<Node> cell = Node::Create("cell", list->content);
    cell->SetSize({400, 2000});
    const auto relay = cell->Add<DragSpoolList>();
    // Without a list the cell declines drags, and it takes them as soon as it has one to pass them
    // to.
    EXPECT_FALSE(relay->TakesDrags());
    relay->SetScrollRect(list);
    EXPECT_TRUE(relay->TakesDrags());
    const float before = list->content->AnchoredPosition().y;
    Swipe(centre, {0, 100});
    EXPECT_NE(list->content->AnchoredPosition().y, before);
}

}  // namespace
}  // namespace lk
