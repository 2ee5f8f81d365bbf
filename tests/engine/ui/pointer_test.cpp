/*
 * Plays finger, key and text input through the input queue and checks which node receives it. Many
 * tests put an Ear on a box, move the finger with the fixture's helpers and compare the words that
 * the Ear noted. Words pile up until Take empties them, so a test takes them after each gesture
 * that it wants to judge by itself. Others ask HitTest directly, or read the state of the kit's
 * controls.
 */
#include "engine/os/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "stage_test.h"

namespace lk {
namespace {

// Notes a callback as a word followed by a space, in order of arrival, so one string comparison
// checks both which events came and their order. The box it sits on needs no image to be hit.
struct Ear : Component, PointerHandler {
    std::string heard;
    bool drags = false;

    std::string Take() { return std::exchange(heard, {}); }
    bool TakesDrags() const override { return drags; }
    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent& event) override { heard += event.canceled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent& event) override { heard += event.dragging ? "dragclick " : "click "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

constexpr const char* kWholeTap = "enter down up click exit ";

class PointerTest : public StageTest {
protected:
    static Ref<Ear> EarIn(Ref<Node> parent, Vec2 size = {200, 200}) { return Box(parent, size)->Add<Ear>(); }
    Ref<Node> Hit(Vec2 at = {}) { return EventSystem::HitTest(OnScreen(at)); }
};

TEST_F(PointerTest, AClickNeedsTheFingerToLiftOnWhatItPressed) {
    const Ref<Ear> ear = EarIn(page);
    Tap({90, 90});
    EXPECT_EQ(ear->Take(), kWholeTap);
    Tap({110, 0});
    EXPECT_EQ(ear->Take(), "");
    // The press stays with the ear it began on, which therefore hears up at x 300 but no click.
    // Exit comes first, as the finger left while still down.
    Slide({0, 0}, {300, 0});
    Up({300, 0});
    EXPECT_EQ(ear->Take(), "enter down exit up ");
}

TEST_F(PointerTest, DecorationPassesTapsButCountsForItsOwnHandler) {
    const Ref<Ear> ear = EarIn(page);
    // An image that is no raycast target does not block, yet under a handler it adds to the area
    // where that handler is hit: this child covers x from 250 to 350, while the ear itself ends at
    // 100.
    Box(ear->node, {100, 100}, {300, 0})->Add<Image>();
    const Ref<Image> cover = Box(page, {1000, 1000})->Add<Image>();
    EXPECT_EQ(Hit(), ear->node);
    EXPECT_EQ(Hit({300, 0}), ear->node);
    EXPECT_FALSE(Hit({0, 300}));
    EXPECT_TRUE(EventSystem::TapReaches(ear->node->Child(0), OnScreen({300, 0})));

    cover->SetRaycastTarget(true);
    EXPECT_EQ(Hit(), cover->node);
    EXPECT_FALSE(EventSystem::TapReaches(ear->node, OnScreen({})));
    // A group that blocks no raycasts lets taps through the cover again, and the clip takes away
    // the child at 300, which lies beyond the ear's edge.
    cover->node->Add<CanvasGroup>()->blocksRaycasts = false;
    ear->node->Add<RectClip>();
    EXPECT_EQ(Hit(), ear->node);
    EXPECT_FALSE(Hit({300, 0}));
}

TEST_F(PointerTest, SortingComesBeforeTheHierarchy) {
    const Ref<Ear> early = EarIn(page), late = EarIn(page);
    const Ref<Canvas> canvas = early->node->Add<Canvas>();
    // Of two equal siblings the later one lies on top, and a canvas with its default sorting does
    // not change that.
    EXPECT_EQ(Hit(), late->node);
    canvas->sorting = {SortingLayer::GameUI};
    EXPECT_EQ(Hit(), early->node);
    const Ref<Node> popup = Kit("popup", stage->FindDeep("PopupUI"));
    EXPECT_EQ(Hit(), popup->Find("frame"));
    EXPECT_EQ(Hit({0, 1100}), popup->Find("mask"));
    canvas->sorting = {SortingLayer::PopupUI1, 1};
    EXPECT_EQ(Hit(), early->node);
}

// Beside the frame lies the desktop's backdrop, where nothing is seen: a click there reaches nothing, not even a box
// that hangs out past the edge of the screen.
TEST_F(PointerTest, NothingBesideTheFrameIsTouched) {
    const Ref<Ear> ear = EarIn(page, {4 * Screen::Size().x, 200});
    // Screen coordinates are used directly here. From 0 up to but not including the width counts
    // as inside, so right - 1 is hit and right is not.
    const float y = OnScreen({}).y, right = Screen::Size().x;
    EXPECT_EQ(EventSystem::HitTest({0, y}), ear->node);
    EXPECT_EQ(EventSystem::HitTest({right - 1, y}), ear->node);
    for (const float x : {-1.0f, right, right + 14}) {
        EXPECT_FALSE(EventSystem::HitTest({x, y})) << x;
        Input::QueuePointerDown({x, y}, 0);
        Tick();
        Input::QueuePointerUp({x, y}, 0);
        Tick();
        EXPECT_EQ(ear->Take(), "") << x;
    }
}

TEST_F(PointerTest, ADragAboveTakesThePressAwayButAWobbleDoesNot) {
    const Ref<Ear> list = EarIn(page, {800, 800}), cell = EarIn(list->node);
    list->drags = true;
    // Fifteen units still make a tap and eighty make a drag, so the threshold lies between. Once
    // the list begins its drag, the cell's press is cancelled instead of lifted, and the list
    // never hears a down.
    Slide({0, 0}, {15, 0});
    Up({15, 0});
    EXPECT_EQ(cell->Take(), kWholeTap);
    EXPECT_EQ(list->Take(), "enter exit ");

    Slide({0, 0}, {80, 0});
    Up({80, 0});
    EXPECT_EQ(cell->Take(), "enter down cancel exit ");
    EXPECT_EQ(list->Take(), "enter begin end exit ");

    // With the cell off, the list holds both the press and the drag. Its press then survives the
    // drag, and the click arrives marked as dragging.
    cell->SetEnabled(false);
    Slide({0, 0}, {80, 0});
    Up({80, 0});
    EXPECT_EQ(list->Take(), "enter down begin up dragclick end exit ");
}

TEST_F(PointerTest, SwitchingOffTheEventSystemEndsPressesAndBlocksNewOnes) {
    const Ref<Ear> ear = EarIn(page);
    Down({});
    // The open press ends as cancelled, and neither the lift nor the whole tap that follow add a
    // word.
    stage->Find("EventSystem")->SetActive(false);
    Up({});
    Tap({});
    EXPECT_EQ(ear->Take(), "enter down cancel exit ");
}

TEST_F(PointerTest, AnOverlayThatHoldsTheGameTakesAllInputAndLeaksNone) {
    const Ref<Ear> below = EarIn(page, {900, 900});
    const Ref<Node> overlay = Kit("overlay", {});
    const Ref<Button> close = Kit("close", overlay->Find("canvas"))->Get<Button>();
    close->onClick.Add(overlay, [overlay] { overlay->DestroyNow(); });
    Scenes::HoldFor(overlay);

    Tap({400, 400});
    // The lift destroys the overlay within its own tick. Even then the game must not see
    // PointerWentUp, or the tap that closed the overlay would also act on what lies below.
    Down({});
    Up({});
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_EQ(below->Take(), "");
    Tap({});
    EXPECT_EQ(below->Take(), kWholeTap);
}

TEST_F(PointerTest, AClickThatRemovesItsButtonStillCountsAsOnTheInterface) {
    const Ref<Node> button = Kit("button", page);
    button->Get<Button>()->onClick.Add(button, [button] { button->DestroyNow(); });
    Down({});
    Up({});
    EXPECT_FALSE(button);
    // The answer outlives the node that was hit, and the next press, on the bare page, replaces
    // it.
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Down({});
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(PointerTest, AButtonWithoutListenersLetsThePressClimb) {
    const Ref<Ear> holder = EarIn(page);
    Kit("button", holder->node);
    // At x 150 the tap is beyond the holder's own edge at 100, so it can reach the holder only by
    // way of the button.
    Tap({150, 0});
    EXPECT_EQ(holder->Take(), kWholeTap);
}

TEST_F(PointerTest, TogglesAndSlidersFollowTheFingerWhileInteractable) {
    const Ref<Toggle> toggle = Kit("checkbox", Box(page, {}, {0, 500}))->Get<Toggle>();
    const Ref<Slider> slider = Kit("progress", page)->Get<Slider>();
    slider->interactable = true;
    const auto use = [&](float x) {
        Tap({0, 500});
        Slide({0, 0}, {x, 0});
        Up({x, 0});
    };
    use(154);
    // The second round must change nothing. If it were obeyed, its tap would switch the toggle off
    // again and its slide would move the slider away from 0.75.
    page->Add<CanvasGroup>()->interactable = false;
    use(-144);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(toggle->whenOn->IsActive());
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(slider->fill->Size().x, 442, 1);
}

TEST_F(PointerTest, AFieldTakesTypingOnceTappedUntilAPressElsewhere) {
    const Ref<Node> box = Box(page, {400, 100}, {0, 300});
    box->Add<Image>();
    const Ref<Label> label = Node::Create("label", box)->Add<Label>();
    const Ref<InputField> field = box->Add<InputField>();
    int selections = 0;
    field->onSelect.Add(kNoOwner, [&] { ++selections; });
    const auto type = [&](std::string_view text, bool erase = false) {
        Input::QueueText(text);
        if (erase) Input::QueueKey(Key::Backspace, true);
        Tick();
        if (erase) Input::QueueKey(Key::Backspace, false);
        Tick();
    };
    type("not yet");
    EXPECT_EQ(field->Text(), "");

    Tap({0, 300});
    // The last character is three bytes long in UTF-8, so erasing a single byte would leave a
    // broken string.
    type("Tea 茶", true);
    EXPECT_EQ(field->Text(), "Tea ") << "the last character goes whole";
    EXPECT_EQ(label->Text(), "Tea ");

    Tap({0, -300});
    type("x");
    EXPECT_EQ(field->Text(), "Tea ");
    EXPECT_EQ(selections, 1);
}

}  // namespace
}  // namespace lk
