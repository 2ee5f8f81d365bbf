/*
 * Counts the seconds of one batch through a cooking, a ready and a burnt zone, turns the pointer
 * to match, and raises an event as each limit is passed. RefreshBg sets the zone lengths and
 * should come before StartTimer, whose reset adds them up. Each start clears the flags that let an
 * event through only once. Counting ends by itself partway into the burnt zone.
 */
#include "game/restaurant/simulation/stations/timer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk {

namespace {

constexpr float kCookSeconds = 8;
constexpr float kReadySeconds = 10;
constexpr float kTutorialCookSeconds = 3;
// The tutorial's first bun is meant to burn.
constexpr float kFirstBunReadySeconds = 2;
constexpr float kWarningSeconds = 3;

// True the first time that `isDue` holds.
bool Once(bool& done, bool isDue) { return isDue && !std::exchange(done, true); }

}  // namespace

void Timer::Describe(Fields& f) {
    f("bg", bg);
    f("Pointer", Pointer);
    f("TipExAnimation", TipExAnimation);
    f("StartAngle", StartAngle);
    f("BurntTime", BurntTime);
}

void Timer::OnCreate() {
    Reset();
    if (ChefDataManager::Instance && ChefDataManager::Instance->IsNewGuide) {
        NotGoodTime = kTutorialCookSeconds;
        PaintZones();
    }
}

void Timer::StartTimer() {
    Reset();
    _isStart = true;
}

void Timer::Reset() {
    _isStart = _isDoFromUnripeToRipe = _isFoodNearToBurnt = _isDoFromRipeToBurnt = false;
    _calTime = 0;
    // The pointer's full turn stands for this sum, which is taken only here; lengths changed later
    // show in its speed from the next reset on.
    _sumTime = NotGoodTime + GoodTime + BurntTime;
    TurnPointer();
    StopAlarm();
}

void Timer::ResetToGoodTime() {
    // Starting sets the elapsed time to zero, so the jump to the ready zone has to follow it. The
    // flags are cleared too, and the next counted update raises the ready event.
    StartTimer();
    _calTime = NotGoodTime;
    TurnPointer();
}

void Timer::RefreshBg(float savedSeconds) {
    const bool isTutorial = ChefDataManager::Instance->IsNewGuide;
    // An upgrade shortens only the cooking zone: with 2 seconds saved, 8 becomes 6 and the ready
    // zone keeps its length.
    NotGoodTime = (isTutorial ? kTutorialCookSeconds : kCookSeconds) - savedSeconds;
    GoodTime =
        isTutorial && PrefStoreEx::GetInt(PrefKeys::kIsFirstDoBun, 1) == 1 ? kFirstBunReadySeconds : kReadySeconds;
    PaintZones();
}

void Timer::OnUpdate() {
    if (!_isStart || _isPause || GuestManager::IsPause()) return;
    _calTime += Time::kDelta;
    TurnPointer();

    const float burnsAt = NotGoodTime + GoodTime;
    // With 8 seconds to cook and 10 ready, this fires at 8, the warning at 15 and the burning at
    // 18. The limits are compared with `>=` because a step rarely lands on them exactly.
    if (Once(_isDoFromUnripeToRipe, _calTime >= NotGoodTime)) fromNotGoodToGood.Raise();
    if (Once(_isDoFromRipeToBurnt, _calTime >= burnsAt)) fromGoodToBurnt.Raise();
    if (Once(_isFoodNearToBurnt, _calTime >= burnsAt - kWarningSeconds)) {
        StartAlarm();
        foodNearToBurnt.Raise();
    }
    // Halfway through the burnt zone is enough: if that zone lasts 4 seconds, counting stops 2
    // seconds after the food burns.
    if (_calTime >= burnsAt + BurntTime / 2) {
        _isStart = false;
        fromToAllBurnt.Raise();
    }
}

void Timer::PaintZones() {
    const Asset<Material> face = bg->OwnMaterial();
    face->SetFloat("_Region01Time", NotGoodTime);
    face->SetFloat("_Region02Time", GoodTime);
    face->SetFloat("_Region03Time", BurntTime);
}

// Elapsed time becomes a share of the full circle: 5 of 20 seconds turn the pointer 90 degrees
// back from StartAngle.
void Timer::TurnPointer() { Pointer->SetLocalRotation(Euler(0, 0, StartAngle - _calTime * 360 / _sumTime)); }

void Timer::StartAlarm() {
    Common::PlaySoundEffect("P001:008");
    mAlarm = Tweens::Sequence()
                 .Append(Tweens::PunchRotation(TipExAnimation, {0, 0, 16}, 0.5f, 16))
                 .Join(Tweens::PunchScale(TipExAnimation, Vec3(0.25f), 0.5f, 2))
                 .SetLoops(kForever)
                 .SetTarget(this);
}

void Timer::StopAlarm() {
    mAlarm.Kill();
    // A punch killed midway leaves the node tilted and scaled, so both are set back by hand.
    TipExAnimation->SetLocalRotation(Euler(0, 0, 0));
    TipExAnimation->SetLocalScale(1);
}

LK_COMPONENT(Timer);

}  // namespace lk
