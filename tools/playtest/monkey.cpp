/*
 * Draws points, gestures and pauses from a random stream and plays them through the driver until
 * the time is up. The choices depend on the order of the draws, so adding or moving one changes
 * all that follows.
 */
#include "playtest/monkey.h"

#include "engine/scene/scenes.h"

namespace lk::playtest {

namespace {

// Braces fix the order of the two draws, x before y; parentheses would leave it to the compiler.
Vec2 Anywhere(RandomStream& random) { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

}  // namespace

Vec2 SomethingTappable(RandomStream& random) {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Node> root : Scenes::Roots()) {
        root->Visit(Search::Active, [&](Node& node) {
            if (TakesTaps(node)) nodes.push_back(&node);
        });
    }
    for (; !nodes.empty(); nodes.pop_back()) {
        // Moves a random node to the back, where it is tested and then dropped if it fails. No
        // node is tried twice, and Inspect runs only until one fits.
        std::swap(nodes[random.Range(0, static_cast<int>(nodes.size()))], nodes.back());
        if (const auto object = Inspect(nodes.back()); object && object->tappable) return object->rect.Center();
    }
    return Anywhere(random);
}

void PlayLikeAMonkey(Driver& driver, RandomStream& random, float seconds) {
    constexpr float kAimed = 0.5f, kDrags = 0.15f, kDoubleTaps = 0.2f, kLongestRest = 0.5f;
    // Gestures use up time as well, so the last one may run past the end.
    for (const double end = driver.Elapsed() + seconds; driver.Elapsed() < end;) {
        const Vec2 point = random.Value() < kAimed ? SomethingTappable(random) : Anywhere(random);
        // Of 100 turns about 15 are drags, and a fifth of the other 85, about 17, are double taps.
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
