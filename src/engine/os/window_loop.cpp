// The loop of a game in a window: the system's events in, ticks at their own pace, and pictures out.
#include <bitset>

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/os/tick_pacer.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"

namespace lk {

namespace {

// The mouse is source 0, and fingers follow it.
constexpr int kFirstFinger = 1;
constexpr int kPausedWakeMillis = 250;
constexpr double kHurrySecondsAFrame = 0.1;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_MENU:
        case SDLK_APPLICATION: return Key::Menu;
        case SDLK_f: return Key::F;
        case SDLK_BACKSPACE: return Key::Backspace;
        default: return std::nullopt;
    }
}

class WindowLoop {
public:
    WindowLoop(Engine& engine, Window& window) : mEngine(engine), mWindow(window) {}

    void Run() {
        while (!mEngine.IsQuitRequested()) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            TellScreen();
            mEngine.IsFocused() ? Play() : Rest();
        }
    }

private:
    // The screen saver is as the desktop and the library of the window leave it, unless the game keeps the screen
    // awake.
    void TellScreen() const {
        Screen::device = Vec2(mWindow.SizeInPixels());
        if (Screen::neverSleeps && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();
    }

    void Play() {
        if (mWindow.hurries) Hurry();
        const double now = Time::Real();
        const int ticks =
            mPacer.TicksFor(now - std::exchange(mLastFrame, now),
                            mWindow.keepsTime ? TickPacer::kMaxCatchUpKeepingTime : TickPacer::kMaxCatchUp);
        for (int i = 0; i < ticks && !mEngine.IsQuitRequested(); ++i) mEngine.Tick();
        if (ticks > 0) {
            WatchSpeed(ticks);
            Draw();
        } else {
            SDL_Delay(static_cast<Uint32>(std::ceil(mPacer.SecondsToNextTick() * 1000)));
        }
    }

    void Hurry() {
        for (const double end = Time::Real() + kHurrySecondsAFrame; mWindow.hurries && Time::Real() < end;)
            mEngine.Tick();
    }

    // Multisampling is given up for good when the frames keep falling behind the ticks; one hitch does not do it.
    void WatchSpeed(int ticks) {
        mLateFrames <<= 1;
        mLateFrames[0] = ticks > 1;
        if (mLateFrames.count() > mLateFrames.size() / 8) Renderer::SetSamples(1);
    }

    void Rest() {
        const bool isMinimised = SDL_GetWindowFlags(mWindow.Handle()) & SDL_WINDOW_MINIMIZED;
        if (mPictureIsStale && !isMinimised) Draw();
        SDL_WaitEventTimeout(nullptr, kPausedWakeMillis);
        mEngine.OnResting.Raise();
        mLastFrame = Time::Real();
    }

    void Draw() {
        mWindow.Draw();
        mPictureIsStale = false;
        const double now = Time::Real();
        mWindow.frameSeconds = static_cast<float>(now - std::exchange(mLastPicture, now));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            // SDL turns SIGTERM and SIGINT into its quit event.
            case SDL_QUIT: mEngine.RequestQuit(); break;
            case SDL_WINDOWEVENT: HandleWindow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(event.key); break;
            case SDL_MOUSEMOTION: Input::QueuePointerMove(MousePoint(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
            case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
            case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event.tfinger); break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        mPictureIsStale = true;
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: mEngine.SetFocused(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                Input::QueueCancel();
                mEngine.SetFocused(false);
                break;
            default: break;
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event) {
        if (event.repeat) return;
        const SDL_Keysym key = event.keysym;
        const bool down = event.type == SDL_KEYDOWN;
        const bool togglesFullscreen = key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
        if (down && togglesFullscreen) mWindow.SetFullscreen(!mWindow.IsFullscreen());
        if (const auto known = KeyOf(key.sym)) Input::QueueKey(*known, down);
    }

    void HandleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = MousePoint(event.x, event.y);
        event.type == SDL_MOUSEBUTTONDOWN ? Input::QueuePointerDown(point) : Input::QueuePointerUp(point);
    }

    // A desktop also sends the wheel to a window without the focus, where the turns would pile up.
    void HandleWheel(const SDL_MouseWheelEvent& event) {
        if (mEngine.IsFocused()) Input::QueueWheel(event.preciseX - event.preciseY);
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        const Vec2 point = ScreenPoint({event.x, event.y});
        const int source = kFirstFinger + static_cast<int>(event.fingerId & 0xFFFFFF);
        if (event.type == SDL_FINGERDOWN) Input::QueuePointerDown(point, source);
        if (event.type == SDL_FINGERMOTION) Input::QueuePointerMove(point, source);
        if (event.type == SDL_FINGERUP) Input::QueuePointerUp(point, source);
    }

    // The mouse counts in the desktop's units, which on a dense display are larger than pixels.
    Vec2 MousePoint(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(mWindow.Handle(), &size.x, &size.y);
        return ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(size));
    }

    // From fractions of the window, counted from its top left.
    Vec2 ScreenPoint(Vec2 fraction) const {
        const glm::ivec2 size = mWindow.SizeInPixels();
        const Rect view = Renderer::Viewport(size.x, size.y);
        const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(size);
        return (pixel - view.Min()) / view.Size() * Screen::Size();
    }

    Engine& mEngine;
    Window& mWindow;
    TickPacer mPacer;
    // The first tick is due at once.
    double mLastFrame = Time::Real() - 1.0 / Time::kTicksPerSecond, mLastPicture = Time::Real();
    bool mPictureIsStale = true;
    // Of the last two seconds.
    std::bitset<120> mLateFrames;
};

}  // namespace

bool RunInWindow(Engine& engine, Window& window) {
    if (!AudioDevice::OpenSpeakers()) Log::Warning("There is no sound device; the game runs silently");
    WindowLoop(engine, window).Run();
    return engine.Quit();
}

void RunInWindowAfterQuit(Engine& engine, Window& window) { WindowLoop(engine, window).Run(); }

}  // namespace lk
