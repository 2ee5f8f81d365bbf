#include "playtest/monkey.h"

namespace lk::playtest {

namespace {

Vec2 Anywhere(RandomStream& random) { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

// Toddlers aim, too; blind taps alone would seldom get past a small button.
Vec2 SomethingTappable(RandomStream& random) {
    std::vector<ScreenObject> objects = ScreenObjects();
    std::erase_if(objects, [](const ScreenObject& object) { return !object.tappable; });
    return objects.empty() ? Anywhere(random)
                           : objects[random.Range(0, static_cast<int>(objects.size()))].rect.Center();
}

}  // namespace

void PlayLikeAMonkey(Driver& driver, RandomStream& random, float seconds) {
    constexpr float kAimed = 0.5f, kDrags = 0.15f, kDoubleTaps = 0.2f, kLongestRest = 0.5f;
    for (const double end = driver.Elapsed() + seconds; driver.Elapsed() < end;) {
        const Vec2 point = random.Value() < kAimed ? SomethingTappable(random) : Anywhere(random);
        if (random.Value() < kDrags) {
            const Vec2 to = Anywhere(random);
            driver.Drag(point, to, random.Range(0.05f, 0.6f));
        } else {
            driver.Tap(point);
            if (random.Value() < kDoubleTaps) driver.Tap(point);
        }
        driver.Step(random.Range(0.0f, kLongestRest));
    }
}

}  // namespace lk::playtest
