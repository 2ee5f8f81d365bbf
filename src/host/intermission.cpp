/*
 * Closes itself as accepted when its countdown runs out. OnCreate turns the length in seconds into
 * ticks, and OnUpdate takes one off each time, then redraws the dial and, on whole seconds, the
 * number. The base class runs first in both, and its buttons and Escape can still end it early as
 * declined.
 */
#include "host/intermission.h"

#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

LK_COMPONENT(Intermission);

namespace {

constexpr Vec3 kCountPunch{0.3f};
constexpr float kCountPunchSeconds = 0.35f;
constexpr int kCountPunchVibrato = 6;

}  // namespace

void Intermission::Describe(Fields& f) {
    HostOverlay::Describe(f);
    f("seconds", mSeconds);
    f("countdown", mCountdown);
    f("dial", mDial);
    f("jingle", mJingle);
    f("finale", mFinale);
    f("beforeFinale", mBeforeFinale);
}

void Intermission::OnCreate() {
    HostOverlay::OnCreate();
    // The game is silenced through the listener, which the jingle ignores; the player's own choice still holds.
    mJingle->mute = KDSound2D::Mute();
    mTicksLeft = static_cast<int>(mSeconds * Time::kTicksPerSecond);
    ShowTimeLeft();
}

void Intermission::OnUpdate() {
    HostOverlay::OnUpdate();
    // Closes before drawing, so the countdown never shows 0.
    if (--mTicksLeft <= 0) return Close(true);
    ShowTimeLeft();
}

void Intermission::ShowTimeLeft() {
    // Runs smoothly from 1 towards 0: with 2.5 of 5 seconds left it is 0.5.
    mDial->fillAmount = static_cast<float>(mTicksLeft) * Time::kDelta / mSeconds;
    // The rest changes once a second, on whole seconds only, so each number punches once.
    if (mTicksLeft % Time::kTicksPerSecond != 0) return;

    const int secondsLeft = mTicksLeft / Time::kTicksPerSecond;
    mCountdown->SetText(std::to_string(secondsLeft));
    Tweens::PunchScale(mCountdown->node, kCountPunch, kCountPunchSeconds, kCountPunchVibrato);
    for (const Ref<Node> each : mFinale) each->SetActive(secondsLeft == 1);
    for (const Ref<Node> each : mBeforeFinale) each->SetActive(secondsLeft > 1);
}

}  // namespace lk
