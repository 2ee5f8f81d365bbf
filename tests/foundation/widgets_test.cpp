/*
 * Plays taps, drags and screen shapes against the widgets, from the hidden switch and event relays
 * to safe areas and the splash. Most tests place nodes with Picture or Solid, attach callbacks
 * made by Note and compare the shared list heard, which shows order as well as number. Tests that
 * set Screen::device depend on when they do so, because components read it when they are added or
 * at a tick. Rendered results are checked by capturing a small picture.
 */
#include <gmock/gmock.h>

#include "engine/core/faults.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/stage_test.h"
#include "foundation/game_manager.h"
#include "foundation/helpers/bundle_tools.h"
#include "foundation/helpers/extensions.h"
#include "foundation/input/collider_event_trigger_listener.h"
#include "foundation/input/game_view_input_manager.h"
#include "foundation/settings/setting_asset.h"
#include "foundation/widgets/culture_text.h"
#include "foundation/widgets/floating_graphic.h"
#include "foundation/widgets/focus_input_fields.h"
#include "foundation/widgets/safe_area.h"
#include "foundation/widgets/sorting_layer_exposed.h"
#include "foundation/widgets/static_splash.h"
#include "foundation/widgets/toggle_image.h"
#include "foundation/widgets/vessa_game_launcher.h"
#include "foundation/widgets/vui_tools.h"
#include "support/log_lines.h"

namespace lk {
namespace {

using ContainerCoreMain::Extensions::OnUpClick;
using testing::ElementsAre;

class Widgets : public StageTest {
protected:
    // Gives the pointer something to hit: an image of 200 x 200 on the page.
    Ref<Node> Picture(Vec2 at = {}) { return Box(page, {200, 200}, at)->Add<Image>()->node; }
    Ref<Node> Solid(Vec3 at) {
        const Ref<Node> solid = Node::Create("solid")->Add<BoxCollider>()->node;
        // x and y are points on the page, while z is added as depth in the world.
        solid->SetPosition(page->ToWorld(Vec3(Vec2(at), 0)) + Vec3(0, 0, at.z));
        return solid;
    }
    auto Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // Filled by the callbacks from Note, in the order in which they are called.
    std::vector<std::string> heard;
};

TEST_F(Widgets, TheHiddenSwitchNeedsItsWholeSequenceInOrder) {
    std::vector<bool> states, later;
    const auto command = RuntimeDebug::CreateRuntimeCommand("LogSwitcher", Settings().CommandPostions,
                                                            {kNoOwner, [&](bool on) { states.push_back(on); }});
    // Set in addition to the callback given at creation; both are told of each change.
    command->SetOnEnableStateChangedCallback({kNoOwner, [&](bool on) { later.push_back(on); }});
    const auto tap = [&](std::initializer_list<Vec2> points) {
        for (const Vec2& point : points) {
            Input::QueuePointerDown(point);
            Input::QueuePointerUp(point);
            // Press and release are queued together, and the ticks let both be handled before the
            // next point.
            Tick(3);
        }
    };
    const Vec2 top(540, 2200), left(10, 1200), right(1070, 1200), bottom(540, 10), corner(1070, 2390);
    // The fourth point lies 220 from the middle of the bottom edge, just over the radius of 1080 /
    // 5 = 216. That breaks the sequence, and the right points after it do not complete it.
    tap({top, left, right, {540, 220}, bottom, corner});
    EXPECT_TRUE(states.empty());
    for (int i = 0; i < 2; ++i) tap({top, left, right, bottom, corner});
    // The first full sequence switches on, and the second switches off again.
    EXPECT_THAT(states, ElementsAre(true, false));
    EXPECT_EQ(later, states);
}

// The areas lie around the corners and edges of the device's own screen, with a fifth of its width as their radius,
// also where the game's frame takes only part of it.
TEST_F(Widgets, TheHiddenSwitchCountsInTheDevicesPixels) {
    Screen::device = {1080, 1920};
    const Rect frame = Screen::FrameIn(Screen::device);
    // Turns a pixel of the device into the game's coordinates: its place within the frame, scaled
    // to the size the game works with.
    const auto onDevice = [&](Vec2 pixel) { return (pixel - frame.Min()) / frame.Size() * Screen::Size(); };
    int changes = 0;
    RuntimeDebug::CreateRuntimeCommand("TopSwitcher", {RuntimeDebug::CommandPosEnum::Top},
                                       {kNoOwner, [&](bool) { ++changes; }});
    Tick();
    // The radius is 216 pixels, so 200 from the top edge counts and 220 does not.
    for (const auto& [distance, counts] : {std::pair{200, true}, {220, false}}) {
        const Vec2 point = onDevice({540, 1920.0f - static_cast<float>(distance)});
        Input::QueuePointerDown(point);
        Input::QueuePointerUp(point);
        Tick(3);
        // The count is taken and reset, so each distance is judged alone.
        EXPECT_EQ(std::exchange(changes, 0), counts ? 1 : 0) << distance;
    }
}

TEST_F(Widgets, ARelayReportsATapInOrderUnlessDisabled) {
    const auto relay = EventTriggerListener::Get(Picture());
    relay->OnVessaClick.Add(kNoOwner, Note("plain"));
    relay->OnClick.Add(kNoOwner, Note("click"));
    // Get finds the relay already on the node instead of adding a second one.
    EventTriggerListener::Get(relay->node)->OnDown.Add(kNoOwner, Note("down"));
    Tap({0, 0});
    relay->SetEnabled(false);
    Tap({0, 0});
    // OnClick is called before OnVessaClick, though "plain" was added first. The tap on the
    // disabled relay adds nothing.
    EXPECT_THAT(heard, ElementsAre("down", "click", "plain"));
}

TEST_F(Widgets, APressAnimatedButtonClicksLateAndYieldsToAnother) {
    const Ref<Node> first = Picture(), second = Picture({300, 0});
    OnUpClick(first, {kNoOwner, Note("replaced")});
    // A second call replaces the first callback, so "replaced" is not heard.
    OnUpClick(first, {kNoOwner, Note("first")});
    OnUpClick(second, {kNoOwner, Note("second")}, false);
    Down({0, 0});
    Step(0.2f);
    // The button shrinks to 0.8 while it is held.
    EXPECT_FLOAT_EQ(first->LocalScale().x, 0.8f);
    Up({0, 0});
    Step(0.15f);
    // The click waits for the release animation: 0.15 after letting go it has not come yet.
    EXPECT_TRUE(heard.empty());
    Step(0.1f);

    Tap({0, 0});
    Tap({300, 0});
    Step(1);
    // "first" is heard once for two taps. The click of its second tap was still waiting when the
    // other button was tapped, and was given up.
    EXPECT_THAT(heard, ElementsAre("first", "second"));
    EXPECT_EQ(first->LocalScale(), Vec3(1));
}

TEST_F(Widgets, TheNearestColliderWithARelayHearsThePressAndItsRelease) {
    // Stands in front of the other collider but has no relay, so the press has to pass through it.
    Solid({0, 0, 2});
    const auto relay = ColliderEventTriggerListener::Get(Solid({0, 0, 5}));
    relay->OnClick.Add(kNoOwner, Note("click"));
    relay->OnDown.Add(kNoOwner, Note("down"));
    relay->OnUp.Add(kNoOwner, Note("up"));
    Slide({0, 0}, {400, 0});
    // The release is off the collider, yet the relay that took the press hears it.
    Up({400, 0});
    // An image that takes the pointer now covers the collider, so the next tap must not reach it.
    Picture()->Get<Image>()->SetRaycastTarget(true);
    Tap({0, 0});
    // The click is reported at the press, ahead of "down".
    EXPECT_THAT(heard, ElementsAre("click", "down", "up"));
}

TEST_F(Widgets, WorldInputIsReleasedEvenOverTheInterface) {
    struct Receiver : Component {
        std::vector<std::string> heard;
        void OnMessage(std::string_view name, const std::any&) override { heard.emplace_back(name); }
    };
    const auto receiver = Solid({0, 0, 2})->Add<Receiver>();
    Node::Create("input")->Add<GameViewInputManager>();
    Picture({400, 0})->Get<Image>()->SetRaycastTarget(true);
    Tap({0, 0});
    // The list is emptied here, so the next check sees only the drag.
    EXPECT_THAT(std::exchange(receiver->heard, {}), ElementsAre("OnDown", "OnMove", "OnClick", "OnUp"));

    Down({0, 0});
    Move({400, 0});
    Up({400, 0});
    // Released over the image, the press still gets its OnUp but no OnClick.
    EXPECT_THAT(receiver->heard, ElementsAre("OnDown", "OnMove", "OnUp"));
}

TEST_F(Widgets, WorldInputWithoutACameraIsOneFaultAndNoMessages) {
    struct Receiver : Component {
        int heard = 0;
        void OnMessage(std::string_view, const std::any&) override { ++heard; }
    };
    const auto receiver = Solid({0, 0, 2})->Add<Receiver>();
    // Removed at once and not at the end of a tick, so that the manager starts without a camera.
    if (const Ref<Camera> main = Camera::Main()) main->node->DestroyNow();
    Node::Create("input")->Add<GameViewInputManager>();
    // Two presses, to show that the fault is reported once and not for each press.
    for (int press = 0; press < 2; ++press) {
        Input::QueuePointerDown({540, 1200});
        Tick(2);
        Input::QueuePointerUp({540, 1200});
        Tick(2);
    }
    EXPECT_EQ(receiver->heard, 0);
    EXPECT_EQ(Faults::Count(), 1);
    // The fault was expected, so it is cleared from the record.
    Faults::Forget();
}

// The area is the device's, in its pixels, whatever the shape of the frame that the game sees on it.
TEST_F(Widgets, LongScreensLoseTheirEnds) {
    struct Case {
        Vec2 device;
        Rect area;
        Vec2 min, max;
    };
    // Long screens lose 100 pixels at each end of the longer side. For 2340 the anchors are 100 /
    // 2340 = 0.042735 and 2240 / 2340 = 0.957265. The limit lies between 1974, which stays whole,
    // and 2000, which is cut. The 1080 x 2000 case must stay last, since the checks after the loop
    // use the device it leaves behind.
    for (const auto& [device, area, min, max] : {
             Case{{1080, 1920}, {0, 0, 1080, 1920}, {0, 0}, {1, 1}},
             Case{{1080, 2340}, {0, 100, 1080, 2140}, {0, 0.042735f}, {1, 0.957265f}},
             Case{{2340, 1080}, {100, 0, 2140, 1080}, {0.042735f, 0}, {0.957265f, 1}},
             Case{{1080, 1974}, {0, 0, 1080, 1974}, {0, 0}, {1, 1}},
             Case{{1080, 2000}, {0, 100, 1080, 1800}, {0, 0.05f}, {1, 0.95f}},
         }) {
        EXPECT_EQ(SafeAreaVUI::UsableArea(device), area) << device.x << "x" << device.y;
        // Must come before the component is added, because the anchors are read straight after
        // that without a tick.
        Screen::device = device;
        const Ref<Node> fitted = Picture()->Add<SafeAreaVUI>()->node;
        EXPECT_LT(glm::distance(fitted->AnchorMin(), min), 1e-6f) << device.x << "x" << device.y;
        EXPECT_LT(glm::distance(fitted->AnchorMax(), max), 1e-6f) << device.x << "x" << device.y;
    }
    EXPECT_TRUE(SafeAreaVUI::IsIphoneXSeries());
    EXPECT_FALSE(SafeArea::IsNotchScreen()) << "1080 x 2000 is long only for the lower threshold";
    EXPECT_EQ(Picture()->Add<SafeArea>()->node->AnchorMax(), Vec2(1, 1));

    Screen::device = {2340, 1080};
    const LogLines log;
    const Ref<Node> box = Picture();
    box->name = "wide";
    const auto wide = box->Add<SafeAreaVUI>();
    // Turned off after the area was first applied; it takes effect when the screen next changes.
    wide->ConformX = false;
    Tick(3);
    EXPECT_EQ(log.Count("New safe area applied to wide"), 1) << "only once while nothing changes";
    Screen::device = {2400, 1080};
    Tick();
    // With ConformX off, the cut on the left and right is not applied, so the full width of 2400
    // is used.
    EXPECT_EQ(wide->node->AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(wide->node->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(log.Count("New safe area applied to wide: x=0, y=0, w=2400, h=1080 on full extents w=2400, h=1080"), 1);
    Screen::device = {};

    const auto anchor = Node::Create("anchored")->Add<GameViewAnchor>();
    Tick();
    // Changed after a first tick, so the anchor has to follow a corner chosen later.
    anchor->anchorPostion = GameViewAnchor::GameViewAnchorPos::Bottom_Right;
    Tick();
    // The corner is that of the usable area, 100 above the bottom of a long screen.
    EXPECT_LT(glm::distance(Vec2(Camera::Main()->WorldToScreen(anchor->node->Position())), Vec2(1080, 100)), 0.1f);
    // The viewport's point (2240 / 2340, 0), on the frame that the camera draws.
    Screen::device = {2340, 1080};
    Tick();
    EXPECT_LT(
        glm::distance(Vec2(Camera::Main()->WorldToScreen(anchor->node->Position())), Vec2(2240 / 2340.0f * 1080, 0)),
        0.1f);
    Screen::device = {};
}

TEST_F(Widgets, AFloatingButtonSnapsToTheNearestEdge) {
    // The button starts 20 away from the left edge of its box and moves there by itself, which
    // gives the first "left".
    const Ref<Node> button = Box(Box(page, {1000, 600}), {100, 100}, {-480, 0})->Add<Image>()->node;
    const auto floating = button->Add<FloatingGraphic>();
    floating->OnAdhereLeft.Add(kNoOwner, Note("left"));
    floating->OnAdhereUp.Add(kNoOwner, Note("up"));
    Tick(3);
    // The drag carries the button from (-500, 0) to (-10, 200). The top edge at 300 is then 100
    // away and the sides about 500, so it goes up and keeps its x.
    Slide({-500, 0}, {-10, 200});
    Up({-10, 200});
    Tick(2);
    EXPECT_THAT(heard, ElementsAre("left", "up"));
    EXPECT_LT(glm::distance(button->AnchoredPosition(), Vec2(-10, 300)), 0.1f);
}

TEST_F(Widgets, TextsFollowTheLanguageAndTogglesTheFinger) {
    const auto text = Box(page, {}, {0, 500})->Add<CultureText>();
    text->defaultLangStr.text = "Bun";
    // The English entry goes unused here: the default text is shown until the language is Chinese.
    text->otherLangStrs = {{.langKey = "english", .text = "never"},
                           {.langKey = "chinese", .key = "BUN", .offset = {0, 5}}};
    // Texts given by key go through this hook, and the mark added shows that it was asked.
    CultureText::OnGetKeyValue = [](const std::string& key) { return key + "!"; };
    Tick();
    EXPECT_EQ(text->Text(), "Bun");
    Settings().Language = SystemLanguage::Chinese;
    text->OnLanguageSwitched();
    EXPECT_EQ(text->Text(), "BUN!");
    // The entry's offset of 5 is added to the place at 500.
    EXPECT_EQ(text->node->AnchoredPosition(), Vec2(0, 505));

    const auto toggle = Box(page, {200, 200})->Add<ToggleImage>();
    toggle->OnSprite = Sprite::Whole(Texture::White());
    Tap({0, 0});
    EXPECT_EQ(toggle->sprite, toggle->OnSprite);
    EXPECT_TRUE(toggle->IsOn());
    Tap({0, 0});
    EXPECT_FALSE(toggle->IsOn());
    // The second tap brings back the sprite for off.
    EXPECT_EQ(toggle->sprite, toggle->OffSprite);
}

TEST_F(Widgets, AFieldIsEmptiedWhenItIsSelected) {
    const Ref<Node> box = Picture({0, 300});
    // Added before the input field, so the field has to be looked up later than at this moment.
    box->Add<FocusInputFields>();
    const Ref<InputField> field = box->Add<InputField>();
    field->SetText("Name");
    Picture({0, -300})->Add<FocusInputFields>();
    Tick();
    Tap({0, 300});
    EXPECT_EQ(field->Text(), "");
    Input::QueueText("Mei");
    Tick();
    EXPECT_EQ(field->Text(), "Mei") << "what is typed after the tap stays";
    Tap({0, -300});
    EXPECT_EQ(field->Text(), "Mei") << "a node without a field has nothing to empty";
}

TEST_F(Widgets, AMadeRootStandsStillAndTakesTaps) {
    // A node without a canvas is given one, together with a camera.
    VUITools::SetUI(Node::Create("bare"));
    EXPECT_EQ(VUITools::UIRoot()->match, 0.5f) << "a root without a canvas gets one that scales as the made one";
    ASSERT_TRUE(VUITools::UICamera());
    EXPECT_EQ(VUITools::UICamera(), VUITools::UIRoot()->camera);
    EXPECT_FALSE(VUITools::UICamera()->node->Parent()) << "the camera is taken out from under the canvas";
    // Without a node it makes a root of its own, and the fixture's page is then pointed at that
    // one.
    VUITools::SetUI();
    page = VUITools::UIRoot()->node;
    VUITools::AddButton(page, Resources::Load<Sprite>("UI/Kit/kit_Atlas/close"), {kNoOwner, Note("click")});
    Tick();
    // Kept to show that the tap does not move the root.
    const Vec3 place = page->Position();
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("click"));
    EXPECT_EQ(page->Position(), place);
}

TEST_F(Widgets, TheSplashCoversTheScreenUntilItHasFaded) {
    // Taken before the first Show, so the count at the end proves that nothing is left behind.
    const int nodes = Scenes::NodeCount();
    StaticSplash::Show("none");
    // Showing twice must not leave a second splash after the single Hide.
    StaticSplash::Show("none");
    Tick();
    const Pixels picture = Renderer::Capture(27, 60);
    // No picture is found under this name, so the screen is covered with the plain default colour.
    EXPECT_EQ(picture.rgba, Pixels::Filled(27, 60, {}).rgba);
    StaticSplash::Hide();
    Step(0.5f);
    EXPECT_EQ(Scenes::NodeCount(), nodes);
}

// The device's screen chooses the picture, and not the frame that the game draws on it, which is never wider than high.
TEST_F(Widgets, TheSplashOfAWideScreenIsTheLandscapePicture) {
    const ScratchFolder pictures;
    const Color landscape{0.2f, 0.6f, 0.4f}, portrait{0.9f, 0.3f, 0.2f};
    // Each picture has a single colour, so one comparison tells which was chosen and that it fills
    // the screen.
    FileHelper::WriteBytesToFile(pictures / "Default-Landscape.png", Pixels::Filled(4, 2, landscape).EncodePng());
    FileHelper::WriteBytesToFile(pictures / "Default-Portrait.png", Pixels::Filled(2, 4, portrait).EncodePng());
    // A square screen takes the portrait picture; only one wider than high gets the landscape.
    for (const auto& [device, shown] : {std::pair{Vec2(1920, 1080), landscape}, {Vec2(1080, 1080), portrait}}) {
        Screen::device = device;
        StaticSplash::Show(pictures.Path());
        Tick();
        EXPECT_EQ(Renderer::Capture(27, 60).rgba, Pixels::Filled(27, 60, shown).rgba) << device.x << "x" << device.y;
        StaticSplash::Hide();
    }

    Screen::device = {2400, 1080};
    StaticSplash::Show("Splash");
    Tick();
    const Pixels shipped = Renderer::Capture(270, 600);
    EXPECT_NE(shipped.rgba, Pixels::Filled(270, 600, {}).rgba) << "the package has a picture for a wide screen";
    Screen::device = {};
}

TEST_F(Widgets, TheHostsPiecesKnowNoScenesAndDoNothing) {
    const Ref<Node> marked = Node::Create("marked");
    EXPECT_TRUE(marked->Add<VessaGameLauncher>());
    EXPECT_TRUE(marked->Add<VessaToolKit::SortingLayerExposed>());
    // Looked up by name, as well as added by type above.
    for (const char* name : {"VessaGameLauncher", "VessaToolKit::SortingLayerExposed"})
        EXPECT_TRUE(ComponentType::Find(name)) << name << ": a scene may name it";

    const std::string bundle = QORVEL::GameResourceManager::GetAssetBundlePath("food", "");
    EXPECT_TRUE(bundle.ends_with("/AssetBundle//food"));
    // A file at the path of the bundle is enough to make it count as ready.
    FileHelper::WriteTextToFile(bundle, "bundle");
    EXPECT_TRUE(QORVEL::GameResourceManager::CheckAssetBundleIsReady("food"));
    EXPECT_FALSE(QORVEL::GameResourceManager::CheckIsSceneReady("Main"));
    EXPECT_FALSE(QORVEL::GameResourceManager::LoadScene("Main"));
    EXPECT_TRUE(QORVEL::GameResourceManager::GetSceneAssetBundles("Main").empty());
    // The picture has an Image itself, so the null shows that the search starts at the parent.
    EXPECT_FALSE(VUITools::FindInParents<Image>(Picture()));

    int first = 1, second = 2;
    BundleTools::Utility::Swap(first, second);
    EXPECT_EQ(std::pair(first, second), std::pair(2, 1));
}

}  // namespace
}  // namespace lk
