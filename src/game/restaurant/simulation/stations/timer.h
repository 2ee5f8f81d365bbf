// The dial over a station. Its hand passes through three zones: cooking, ready and burnt.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class SpriteRenderer;

class Timer : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

    void StartTimer();
    void StopTimer() { _isStart = false; }
    void PauseTimer() { _isPause = true; }
    void ResumeTimer() { _isPause = false; }
    void Reset();
    // Runs on from the start of the ready zone.
    void ResetToGoodTime();
    // Sets the zones for the coming batch. A better tool saves seconds of cooking.
    void RefreshBg(float savedSeconds);

    Event<> fromNotGoodToGood;
    Event<> foodNearToBurnt;
    Event<> fromGoodToBurnt;
    // Halfway through the burnt zone, where the hand stops.
    Event<> fromToAllBurnt;

private:
    void PaintZones();
    void TurnPointer();
    void StartAlarm();
    void StopAlarm();

    Ref<SpriteRenderer> bg;
    Ref<Node> Pointer;
    // What rattles while the food is about to burn.
    Ref<Node> TipExAnimation;
    float StartAngle = 0;
    // Seconds.
    float NotGoodTime = 8, GoodTime = 10, BurntTime = 5;

    float _sumTime = 0;
    float _calTime = 0;
    bool _isStart = false, _isPause = false;
    bool _isDoFromUnripeToRipe = false, _isFoodNearToBurnt = false, _isDoFromRipeToBurnt = false;
    Tween mAlarm;
};

}  // namespace lk
