/*
 * Shows, hides and animates the pointing hand. Tapping is a routine held in mTapping, which a new
 * start replaces; the other animations only set a state on the animator. Stopping the taps also
 * disables the animator, and Play enables it again.
 */
#include "game/restaurant/level/tutorial/hand.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace lk {

LK_COMPONENT(Hand);

void Hand::Describe(Fields& f) {
    f("mAnimator", mAnimator);
    f("HandClick", HandClick);
    f("HandEffect", HandEffect);
    f("intervalCount", intervalCount);
    f("autoAni", autoAni);
}

void Hand::PlayAniClickAnimation(float delay, float interval, lk::Callback<float> onShown) {
    // Ends an earlier loop first, or two loops would switch the same node on and off against each
    // other.
    StopPlayClickAnimation();
    node->SetActive(false);
    mTapping = Start(TapForever(delay, interval, std::move(onShown)));
}

Routine Hand::TapForever(float delay, float interval, lk::Callback<float> onShown) {
    constexpr float kShownSeconds = 2.499f;
    co_await Seconds(delay);
    while (true) {
        onShown(kShownSeconds);
        node->SetActive(true);
        Play("hand_aniClick");
        co_await Seconds(kShownSeconds);
        node->SetActive(false);
        // With an interval of 1 the hand appears about every 3.5 seconds; with 0 it is shown again
        // without a wait.
        if (interval > 0) co_await Seconds(interval);
    }
}

// Leaves the node as it is: a hand that is stopped in mid-tap stays visible until the caller hides
// it.
void Hand::StopPlayClickAnimation() {
    mTapping.Stop();
    mAnimator->SetEnabled(false);
}

void Hand::PlayAniMoveAnimation() { Play("hand_aniMove"); }

void Hand::PlayAniRuaAnimation() { Play("hand_aniRua"); }

void Hand::Play(std::string_view state) {
    mAnimator->SetEnabled(true);
    mAnimator->Play(state);
}

void Hand::DelayShow(float delay) {
    node->SetActive(false);
    After(delay, {this, [this] { node->SetActive(true); }});
}

void Hand::SetHandLayer(std::optional<SortingLayer> layer, int order) {
    for (const Ref<SpriteRenderer> picture : {HandClick, HandEffect}) {
        if (layer) picture->sorting.layer = *layer;
        if (order != 0) picture->sorting.order = order;
    }
}

}  // namespace lk
