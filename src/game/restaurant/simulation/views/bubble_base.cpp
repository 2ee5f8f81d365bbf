/*
 * Scales a bubble's node in and out through a sequence whose id both directions share, which lets
 * a new show or hide replace the one before.
 */
#include "game/restaurant/simulation/views/bubble_base.h"

#include "engine/scene/fields.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

namespace {

struct Wobble {
    float width, height, seconds;
};
// Factors of InitScale: at 0.5 the first step reaches 0.6 by 0.55, and the last comes to rest at
// 0.5 by 0.5 after 0.57 s in all.
constexpr Wobble kPopIn[] = {{1.2f, 1.1f, 0.25f}, {0.9f, 1.2f, 0.1f}, {1.4f, 0.9f, 0.12f}, {1, 1, 0.1f}};
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void BubbleBase::Describe(Fields& f) { f("InitScale", InitScale); }

Tween BubbleBase::Restart(float delay) {
    return GameUtil::CreateSequence(GameUtil::TweenId(node, GameUtil::kBubbleTag)).SetTarget(this).Wait(delay);
}

void BubbleBase::ShowBubble(BubbleContentType content, float delay, Action onShown) {
    _mBubbleContentType = content;
    // Zero before the node is active, so that its old size does not show during the delay.
    node->SetLocalScale(0);
    node->SetActive(true);
    const Tween pop = Restart(delay).OnComplete(onShown);
    for (const Wobble& step : kPopIn) {
        pop.Append(
            Tweens::Scale(node, InitScale * Vec3(step.width, step.height, 1), step.seconds).SetEase(Ease::OutSine));
    }
}

void BubbleBase::HideBubble(float delay, Action onHidden) {
    const auto finish = [this, onHidden] {
        // Inactive before the callback, so that a callback which shows the bubble again is not
        // undone.
        node->SetActive(false);
        onHidden();
    };
    Restart(delay).Append(Tweens::Scale(node, 0, kShrinkSeconds).SetEase(Ease::OutBack)).OnComplete({this, finish});
}

}  // namespace lk
