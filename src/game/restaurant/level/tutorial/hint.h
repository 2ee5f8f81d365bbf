// An overlay that tells the player what to do: a text in one of five boxes, the pointing hand, and a mask that dims
// the screen and catches every tap. Positions are in the interface's world space.
#pragma once

#include <functional>

#include "game/restaurant/level/tutorial/hand.h"
#include "game/restaurant/level/tutorial/hint_step.h"

namespace lk {

class Label;

class Hint : public Component {
public:
    // Hidden until it is needed.
    static Ref<Hint> Create(Ref<Node> parent);

    void Describe(Fields& f) override;
    void OnCreate() override;

    // A key without a row leaves the text as it was.
    void Refresh(Vec3 boxPosition, std::string_view textKey, float scale, Vec3 handPosition, bool showHand = true);
    void Hide();

    void RefreshPos(Vec3 boxPosition) { Content->SetPosition(boxPosition); }
    void RefreshScale(float scale) { Content->SetLocalScale(scale); }
    void RefreshHandTipPos(Vec3 handPosition) { RefHand->SetPosition(handPosition); }
    void RefreshHintHand(float degrees, float scale);
    void SetHandTipVisible(bool visible) { RefHand->SetActive(visible); }
    void SetHandLayer(std::optional<SortingLayer> layer, int order = 0) { mHand->SetHandLayer(layer, order); }
    void SetMaskVisible(bool visible) { Mask->SetActive(visible); }
    // Off, the mask still stops taps but does not answer them.
    void SetClickEnable(bool enable);

    // As if a tap had counted; now, or after ten seconds.
    void DoComplete();
    void StartTimer();

    void RefreshClickHint(bool) {}
    void SetHintStep(HintStep step) { mHintStep = step; }
    HintStep GetHintStep() const { return mHintStep; }

    HintStep mHintStep = HintStep::HintBleed;
    // Whether a tap at a screen point counts. Without it, every tap does.
    std::function<bool(HintStep, Vec2)> IsClickVailde;
    Callback<HintStep> OnClickMask;
    // Each time the hand appears, with the seconds for which it stays.
    Callback<HintStep, float> OnShowFingerTipCallback;

    // Shows the box of the row's txt_type with the row's text; a key without a row, or another type, changes nothing.
    void RefreshText(std::string_view textKey);
    void PlayHandClickAnimation();
    void HideHandTip();

private:
    Ref<Node> Content, Mask, RefHand;
    // Kept for templates that have one; nothing reads it.
    Ref<Node> ClickHint;
    // The five boxes, for txt_type 1 to 5, and their texts in the same order.
    Ref<Node> bar, bar_s, bar_s2, bar_s3, bar_s4;
    Ref<Label> Text, Text_s, Text_s2, Text_s3, Text_s4;

    Ref<Hand> mHand;
    RoutineHandle mTimer;
};

}  // namespace lk
