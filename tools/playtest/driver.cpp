/*
 * Plays the game one tick at a time: gestures queue pointer or key events, and the scene is read
 * back as names, rectangles and pictures. All stepping goes through Tick, whose first call
 * launches the game, so building a driver alone starts nothing. A gesture puts its events into
 * separate ticks, and the last pointer position is kept between calls. One picture size, fixed at
 * construction, decides the screen's shape, the device size and the conversions between picture
 * pixels and screen points.
 */
#include "playtest/driver.h"

#include <fstream>

#include "engine/net/web_request.h"
#include "engine/os/background.h"
#include "engine/os/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/frame/popups/popup_window_base.h"
#include "modules/dailybonus/daily_bonus_manager.h"
#include "modules/panels/base_panel.h"
#include "modules/privacy/h5_privacy_policy_script.h"
#include "modules/promote/interstitials/interstitial_panel.h"
#include "modules/promote/widgets/promote_ui_script.h"

namespace lk::playtest {

namespace {

// The class names, without their namespaces, of the active panels of these kinds.
template <class... Panels>
void AddPanels(std::vector<std::string>& names) {
    for (const Ref<Component> component : Scenes::FindAll<Component>()) {
        const std::string_view name = component->Type().name;
        // Keeps what follows the last colon: "A::B" gives "B". Without a colon rfind returns npos,
        // and npos + 1 wraps to 0, so the whole name stays.
        if ((component.As<Panels>() || ...)) names.emplace_back(name.substr(name.rfind(':') + 1));
    }
}

// The width alone decides: at zero or less the phone's size is taken, and a height that was given
// is ignored.
glm::ivec2 PictureSize(const Options& options) {
    return options.width > 0 ? glm::ivec2(options.width, options.height)
                             : glm::ivec2(Screen::SizeOf(ScreenShape::Phone));
}

// Rounds to the nearest tick, so less than half a tick gives 0.
int TicksIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::kTicksPerSecond)); }

}  // namespace

// The game's constructor takes the picture size and the clock, so both fields must stay declared
// above mGame in the class; fields are built in that order, whatever the order here.
Driver::Driver(const DriverOptions& options)
    : mPictureSize(PictureSize(options.game)),
      mClock(options.date),
      mGame(options.game, Screen::NearestShape(mPictureSize.x, mPictureSize.y), mClock, options.seed) {
    WebRequest::SetLockstep(true);
    Background::lockstep = true;
    Screen::device = Vec2(mPictureSize);
}

void Driver::Tick() {
    // The flag is set before Launch runs, so HasStarted is already true during the launch, and a
    // launch that throws is not tried again.
    if (!std::exchange(mStarted, true)) mGame.Launch();
    if (mGame.GetEngine().IsFocused()) {
        aroundTick([this] { mGame.GetEngine().Tick(); });
    } else {
        // Without focus the engine does not tick, but the clock is still moved on, so loops that
        // wait for Elapsed come to an end. aroundTick is not called for such a tick.
        mClock.OnTick();
        mGame.GetEngine().OnResting.Raise();
    }
}

void Driver::Step(float seconds) {
    // Before the start at least one tick runs, so Step(0) launches the game; later Step(0) does
    // nothing.
    for (int ticks = std::max(TicksIn(seconds), mStarted ? 0 : 1); ticks > 0; --ticks) Tick();
}

bool Driver::StepUntil(const std::function<bool()>& test, float seconds) {
    // Tests before each tick and once more after the last: two ticks mean up to three tests. A
    // condition that holds already costs no tick, and so does not launch the game either.
    for (int ticks = TicksIn(seconds); !test(); --ticks) {
        if (ticks <= 0) return false;
        Tick();
    }
    return true;
}

void Driver::Down(Vec2 point) {
    Input::QueuePointerDown(mPointer = point);
    Tick();
}

void Driver::Move(Vec2 point) {
    Input::QueuePointerMove(mPointer = point);
    Tick();
}

void Driver::Up() {
    // Lifts where the last Down or Move left the pointer.
    Input::QueuePointerUp(mPointer);
    Tick();
}

void Driver::Tap(Vec2 point) {
    Down(point);
    // Down and Up take a tick each, so the wait between them is two ticks shorter. If a tick were
    // 1/60 s, a tap of 0.1 s would be 1 + 4 + 1 ticks.
    Step(kTapSeconds - 2 * Time::kDelta);
    Up();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Down(from);
    // At least one move, even for a drag of 0 seconds. The last one has a fraction of exactly 1
    // and lands on `to`, which is where Up then lifts.
    const int ticks = std::max(TicksIn(seconds), 1);
    for (int i = 1; i <= ticks; ++i) Move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(ticks)));
    Up();
}

void Driver::Press(Key key) {
    // Down and up go into separate ticks, so a press lasts two.
    for (const bool down : {true, false}) {
        Input::QueueKey(key, down);
        Tick();
    }
}

void Driver::SetFocused(bool focused) {
    if (!focused) Input::QueueCancel();
    mGame.GetEngine().SetFocused(focused);
}

bool Driver::Quit() { return mGame.GetEngine().Quit(); }

std::optional<ScreenObject> Driver::Find(std::string_view pathEnd) const {
    const std::string_view name = pathEnd.substr(pathEnd.rfind('/') + 1);
    // The slash in front lets only whole names match: "frame/ok" fits "Bill/frame/ok" but not
    // "Bill/subframe/ok".
    const std::string ending = "/" + std::string(pathEnd);
    std::optional<ScreenObject> best;
    for (const Ref<Node> root : Scenes::Roots()) {
        root->Visit(Search::Active, [&](Node& node) {
            // The name is compared first, so a path is put together only for nodes whose own name
            // fits.
            if (node.name != name || !("/" + node.Path()).ends_with(ending)) return;
            const auto object = Inspect(&node);
            // An earlier match gives way only when it cannot be tapped and the later one can;
            // between equals the order of the visit decides.
            if (object && (!best || (object->tappable && !best->tappable))) best = object;
        });
    }
    return best;
}

bool Driver::TapOn(std::string_view pathEnd, float seconds) {
    std::optional<ScreenObject> object;
    // The test leaves its last finding in `object`, and no tick runs between that finding and the
    // press, so the rectangle is still current.
    if (!StepUntil([&] { return (object = Find(pathEnd)) && object->tappable; }, seconds)) return false;
    Tap(object->rect.Center());
    return true;
}

std::string Driver::Page() const { return mStarted ? Scenes::ActiveName() : ""; }

std::vector<std::string> Driver::Popups() const {
    std::vector<std::string> names;
    // These names are kept as they are, while AddPanels cuts the namespaces off.
    for (const Ref<PopupWindowBase> popup : PopupWindowBase::GetOpenedWind()) names.emplace_back(popup->Type().name);
    AddPanels<BasePanel, DailyBonusMainScript, QORVEL::CommonUI::H5PrivacyPolicyScript, QVPromote::PromoteUIScript,
              QVPromote::InterstitialPanel>(names);
    return names;
}

bool Driver::IsOpen(std::string_view popup) const { return std::ranges::count(Popups(), popup) > 0; }

Vec2 Driver::ToScreen(Vec2 pixel) const {
    const Rect view = Renderer::Viewport(mPictureSize.x, mPictureSize.y);
    // Pixels count downwards and screen points upwards, hence 1 - y below. With a viewport at (0,
    // 100) of 400 by 600, pixel (100, 250) is the fraction (0.25, 0.25): a quarter of the screen's
    // width, three quarters of its height.
    const Vec2 fraction = (pixel - view.Min()) / view.Size();
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

Rect Driver::ToPicture(const Rect& onScreen) const {
    const Rect view = Renderer::Viewport(mPictureSize.x, mPictureSize.y);
    const auto toPixel = [&](Vec2 point) {
        const Vec2 fraction = point / Screen::Size();
        return view.Min() + Vec2(fraction.x, 1 - fraction.y) * view.Size();
    };
    // Flipping y turns the lower corner into the upper one, so the rectangle is built from two
    // corners, not from a corner and a size.
    return Rect::Between(toPixel(onScreen.Min()), toPixel(onScreen.Max()));
}

void Driver::Shot(const std::string& file) {
    const std::string png = Renderer::Capture(mPictureSize.x, mPictureSize.y).EncodePng();
    // Without the flush, the last bytes would be written by the stream's destructor, which reports
    // no failure. A file that could not be opened fails here as well.
    if (!std::ofstream(file, std::ios::binary).write(png.data(), std::ssize(png)).flush())
        throw std::runtime_error("cannot write " + file);
}

void Driver::Draw() { Renderer::Capture(mPictureSize.x, mPictureSize.y); }

}  // namespace lk::playtest
