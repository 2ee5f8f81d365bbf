// Plays the real game without a window, on a stepped clock. The playtest tool and the whole-game tests share it.
#pragma once

#include <functional>

#include "app/game.h"
#include "engine/input/input.h"
#include "playtest/screen_objects.h"

namespace lk::playtest {

struct DriverOptions {
    // Needs a profile.
    Options game;
    std::uint64_t seed = 1;
    DateTime date{2026, 3, 7, 12};
};

// One in a process, like the engine. Points are screen points.
class Driver {
public:
    static constexpr float kTapSeconds = 0.1f;

    explicit Driver(const DriverOptions& options);

    // The game starts at the first step, so saved values can be set until then.
    void Step(float seconds);
    // False when `test` did not come to hold within so many seconds.
    bool StepUntil(const std::function<bool()>& test, float seconds = 30);
    bool HasStarted() const { return mStarted; }
    // Seconds stepped so far, pauses included.
    double Elapsed() const { return mClock.Monotonic(); }
    SteppedClock& GetClock() { return mClock; }
    Game& GetGame() { return mGame; }
    // Is handed each tick of the engine to run, so that a benchmark can time it and draw after it.
    std::function<void(const std::function<void()>& tick)> aroundTick = [](const auto& tick) { tick(); };

    // By the road that real input takes. Each steps the game for as long as it lasts.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Press(Key key);
    void SetFocused(bool focused);
    // False when the disk refused the last save.
    bool Quit();

    // The first object on the screen whose path ends with these names ("close", "Bill/frame/ok"); one that can be
    // tapped comes before one that cannot.
    std::optional<ScreenObject> Find(std::string_view pathEnd) const;
    // Waits until such an object can be tapped, and taps it; false when none could within so many seconds.
    bool TapOn(std::string_view pathEnd, float seconds = 10);

    // The scene's name.
    std::string Page() const;
    // The class names of the open popups and panels.
    std::vector<std::string> Popups() const;
    bool IsOpen(std::string_view popup) const;

    // The picture that Shot writes counts its pixels from the top left.
    Vec2 ToScreen(Vec2 pixel) const;
    Rect ToPicture(const Rect& onScreen) const;
    void Shot(const std::string& file);
    // Draws without keeping the picture, which brings the renderer's figures up to date.
    void Draw();

private:
    void Tick();

    glm::ivec2 mPictureSize;
    SteppedClock mClock;
    Game mGame;
    Vec2 mPointer{0};
    bool mStarted = false;
};

}  // namespace lk::playtest
