// The pointing finger that shows what to tap: "Blueprints/hand". Its fingertip is at its origin, and it is drawn in
// world units, so under a canvas it is scaled by 100.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace lk {

class Animator;
class SpriteRenderer;

class Hand : public Component {
public:
    void Describe(Fields& f) override;

    // Taps over and over, vanishing for `interval` seconds in between. Each time it appears, `onShown` is told for
    // how many seconds.
    void PlayAniClickAnimation(float delay = 0, float interval = 0, lk::Callback<float> onShown = {});
    void StopPlayClickAnimation();
    void PlayAniMoveAnimation();
    void PlayAniRuaAnimation();

    void DelayShow(float delay);
    // Shows it if it is hidden, and hides it otherwise.
    void DoAnimation() { node->SetActive(!node->IsActiveSelf()); }
    // No layer, and the order 0, leave those as they are.
    void SetHandLayer(std::optional<SortingLayer> layer, int order = 0);
    // The hook that the hand's animations call at their events; there is nothing to do at any of them.
    void Callback(std::string_view /*name*/) {}

    // Kept for templates that set them; nothing reads them.
    int intervalCount = 3;
    bool autoAni = false;

private:
    Routine TapForever(float delay, float interval, lk::Callback<float> onShown);
    void Play(std::string_view state);

    Ref<Animator> mAnimator;
    Ref<SpriteRenderer> HandClick, HandEffect;
    RoutineHandle mTapping;
};

}  // namespace lk
