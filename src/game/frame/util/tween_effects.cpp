/*
 * Builds the small motions of nodes: bounces, breaths, hovers, wobbles, slides, scrolls and fades.
 * Many effects run under an id made from the node's instance id and a tag, so a new start kills
 * the run before it, and the Stop functions find it by the same id. Several take the scale or
 * place to return to from DataManagerShortcuts, since a node caught in mid-motion would give a
 * passing value for its rest. The effects skip an empty node, and their callback is then not
 * called.
 */
#include "game/frame/util/tween_effects.h"

#include "assets/resources_manager.h"
#include "engine/core/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/animation_curve_asset.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/data_manager_shortcuts.h"

namespace lk::GameUtil {

namespace {

using DataManagerShortcuts::GetSavedLocalPositon;
using DataManagerShortcuts::GetSavedLocalScale;

constexpr std::string_view kBreathTag = "PlayBreathAction";
constexpr std::string_view kBounceTag = "playQAction";
constexpr std::string_view kTipTag = "PlayTipEx";
constexpr std::string_view kSpinInTag = "PlayScaleRotateInAction";

// Degrees of a wobble of power 1, and canvas units of a hover of strength 1.
constexpr float kWobbleAngle = 6;
constexpr float kHoverHeight = 15;
// Where slides come from and go to.
constexpr float kSlideDrop = 500;
constexpr float kSlideSide = 10.8f;

std::string HoverId(Ref<Node> node) { return "SuspendAnim" + TweenId(node, ""); }
std::string ShakeId(Ref<Node> node) { return "ShakeRotateEffect" + TweenId(node, ""); }
std::string DotId(Ref<Node> node) { return "new_dot_rotate" + TweenId(node, ""); }

// Kills the earlier run first, so its OnKill has put the node back before new steps are added.
Tween EffectOn(Ref<Node> node, std::string id) { return CreateSequence(std::move(id)).SetTarget(node); }

// Stretches x and y separately and leaves z alone: a scale of 1 with 1.2 and 1.1 gives (1.2, 1.1,
// 1).
Tween Squash(Ref<Node> node, Vec3 scale, float x, float y, float seconds) {
    return Tweens::Scale(node, scale * Vec3(x, y, 1), seconds).SetEase(Ease::OutSine);
}

Tween TurnBy(Ref<Node> node, float degrees, float seconds) { return Tweens::RotateBy(node, {0, 0, degrees}, seconds); }

// Swings for ever between the starting scale and rest * power; the caller adds the ease. The
// target is reckoned from the saved scale: with power 1.1, a node caught at 1.05 would otherwise
// aim for 1.155 instead of 1.1.
Tween Breathe(Ref<Node> node, float power, float time, bool fromRest) {
    const Vec3 rest = GetSavedLocalScale(node);
    StopBreathAction(node);
    if (fromRest) node->SetLocalScale(rest);
    return Tweens::Scale(node, rest * power, time).SetLoops(kForever, LoopType::Yoyo).SetId(TweenId(node, kBreathTag));
}

// Ends at `rest` when it is killed.
void Wobble(Ref<Node> node, Tween sequence, Tween punch, float pause, Quat rest) {
    sequence.Append(punch).Wait(pause).SetLoops(kForever).OnKill({node, [node, rest] { node->SetRotation(rest); }});
}

void RequireDirection(Direction direction) {
    if (EnumName(direction).empty()) throw std::out_of_range("direction");
}

}  // namespace

// A call without an id gets a random one. Unlike CreateSequence, this does not first kill an
// earlier tween with the same id.
Tween DelayCall(float seconds, Action action, std::string id) {
    if (id.empty()) id = std::to_string(Random::Range(100000, 999999));
    return Tweens::Sequence().Wait(seconds).Call(std::move(action)).SetId(std::move(id));
}

Tween CreateSequence(std::string id) {
    Tweens::Kill(id);
    return Tweens::Sequence().SetId(std::move(id));
}

void DoOnceInPlay(Action action, const std::string& id) {
    const std::string key = "DoOnceInPlay" + id;
    if (DataManager::GetInstance().ContainsGlobleData(key)) return;
    action();
    // Marked only after the action has returned, so an action that throws may run again, and one
    // that calls this with its own id would be started again inside itself.
    DataManager::GetInstance().SaveGlobleData(key, true);
}

std::string TweenId(Ref<Node> node, std::string_view tag) { return std::to_string(node->InstanceId()).append(tag); }

// Scales along a loaded curve and then sets the saved scale. The id is shared with PlayQActionNew,
// so either one replaces the other. Without the curve the node is only shown, the answer is 0 and
// the callback is not called.
float PlayQAction(Ref<Node> node, float power, float time, bool playSound, Action callback) {
    if (!node) return 0;
    const Vec3 rest = GetSavedLocalScale(node);
    if (playSound) Common::PlaySoundEffect("Common:003");
    node->SetActive(true);
    const auto ease = ResourcesManager::TryLoad<AnimationCurveAsset>("AnimationCurves/QTan");
    if (!ease) return 0;

    const std::string id = TweenId(node, kBounceTag);
    const auto settle = [node, rest, callback] {
        node->SetLocalScale(rest);
        callback();
    };
    Tweens::Kill(id);
    return Tweens::Scale(node, rest * power, time).SetEase(ease->curve).SetId(id).OnComplete({node, settle}).Duration();
}

// Four steps of 0.25, 0.1, 0.12 and 0.1 seconds, 0.57 in all. With a saved scale of 1 and power
// 1.1 the first aims for (1.32, 1.21, 1.1). The last ends at the saved scale times `power`; it is
// OnKill that puts back the saved scale itself.
float PlayQActionNew(Ref<Node> node, float power, Action callback) {
    if (!node) return 0;
    const Vec3 rest = GetSavedLocalScale(node);
    const Tween bounce = EffectOn(node, TweenId(node, kBounceTag));
    node->SetActive(true);
    return bounce.Append(Squash(node, rest * power, 1.2f, 1.1f, 0.25f))
        .Append(Squash(node, rest * power, 0.9f, 1.2f, 0.1f))
        .Append(Squash(node, rest * power, 1.1f, 0.9f, 0.12f))
        .Append(Squash(node, rest * power, 1, 1, 0.1f))
        .OnComplete(std::move(callback))
        .OnKill({node, [node, rest] { node->SetLocalScale(rest); }})
        .Duration();
}

void PlayBreathAction(Ref<Node> node, float power, float time) {
    const auto ease = Resources::Load<AnimationCurveAsset>("AnimationCurves/LocalGetfreeHuxi");
    if (node && ease) Breathe(node, power, time, true).SetEase(ease->curve);
}

// Goes on from the present scale instead of jumping to the saved one first.
void PlayGetFreeBreathAction(Ref<Node> node, float power, float time) {
    const auto ease = ResourcesManager::TryLoad<AnimationCurveAsset>("AnimationCurves/Getfree");
    if (node && ease) Breathe(node, power, time, false).SetEase(ease->curve);
}

void PlayBreathAction4(Ref<Node> node, float power, float time) {
    if (node) Breathe(node, power, time, true).SetEase(Ease::Linear);
}

void StopBreathAction(Ref<Node> node) {
    if (node) Tweens::Kill(TweenId(node, kBreathTag));
}

// One second up and one down; strength 2 lifts by 30. OnKill returns the node to its saved place,
// however far it had risen.
Tween PlaySuspendAnim(Ref<Node> node, float strength) {
    if (!node) return {};
    const Vec3 rest = GetSavedLocalPositon(node);
    return EffectOn(node, HoverId(node))
        .Append(Tweens::LocalMove(node, rest + Vec3(0, strength * kHoverHeight, 0), 1))
        .Append(Tweens::LocalMove(node, rest, 1))
        .SetLoops(kForever)
        .OnKill({node, [node, rest] { node->SetLocalPosition(rest); }});
}

void StopSuspendAnim(Ref<Node> node) {
    if (node) Tweens::Kill(HoverId(node));
}

void PlayShakeRotateEffect(Ref<Node> node, float duration, float power, int count, float delaytime) {
    if (!node) return;
    // An earlier shake must have put the node back before its rotation is read.
    const Tween shake = EffectOn(node, ShakeId(node));
    Wobble(node, shake, Tweens::PunchRotation(node, {0, 0, power * kWobbleAngle}, duration, count), delaytime,
           node->Rotation());
}

void StopShakeRotateEffect(Ref<Node> node) {
    if (node) Tweens::Kill(ShakeId(node));
}

void PlayNewDotAnim(Ref<Node> node, float power) {
    if (!node) return;
    const Tween wobble = EffectOn(node, DotId(node));
    // Comes to rest unturned, where PlayShakeRotateEffect returns to the rotation it found.
    Wobble(node, wobble, Tweens::PunchRotation(node, {0, 0, power * kWobbleAngle}, 1.5f, 12), 0.5f, Euler(0, 0, 0));
}

void StopNewDotAnim(Ref<Node> node) {
    if (node) Tweens::Kill(DotId(node));
}

// The half turns before and after balance the wiggles. With no bias, `rotateScale` 1 and one loop
// the turns are -8, -16, +16 and +8 degrees, which add up to 0. The answer covers the wiggles
// alone, without the half turns and the wait, and is -1 when the effect repeats.
float PlayTipEx(Ref<Node> node, float timeScale, int loopCount, float intervalTime, bool isRepeat, float rotateScale) {
    if (!node) return 0;
    const float bias = node->LocalRotation().z;
    const float swing = 16 * rotateScale;
    const Tween wiggles = Tweens::Sequence()
                              .Append(TurnBy(node, bias - swing, 0.11f * timeScale))
                              .Append(TurnBy(node, bias + swing, 0.11f * timeScale))
                              .SetLoops(loopCount);
    const float seconds = wiggles.Duration();
    EffectOn(node, TweenId(node, kTipTag))
        .Append(TurnBy(node, bias - swing / 2, 0.06f * timeScale))
        .Append(wiggles)
        .Append(TurnBy(node, bias + swing / 2, 0.06f * timeScale))
        .Wait(intervalTime)
        .SetLoops(isRepeat ? kForever : 1);
    return isRepeat ? -1 : seconds;
}

void StopTipEx(Ref<Node> node) {
    if (node) Tweens::Kill(TweenId(node, kTipTag));
}

// Squashes from the caller's scale down to 0 in 0.57 seconds. The node is left at scale 0, so
// whoever shows it again must set its scale. It is hidden before the callback runs, which may
// therefore show it again.
void HideBubble(Ref<Node> node, Vec3 initialScale, Action hideCompleteCallback) {
    if (!node) return;
    const auto finish = [node, hideCompleteCallback] {
        node->SetActive(false);
        hideCompleteCallback();
    };
    EffectOn(node, TweenId(node, kBubbleTag))
        .Append(Squash(node, initialScale, 1.2f, 1.1f, 0.25f))
        .Append(Squash(node, initialScale, 0.9f, 1.2f, 0.1f))
        .Append(Squash(node, initialScale, 0.2f, 1, 0.12f))
        .Append(Tweens::Scale(node, 0.0f, 0.1f).SetEase(Ease::OutBack))
        .OnComplete({node, finish});
}

// Scale 0 keeps the node out of sight during the delay even if it is active. Turns of 720 and 360
// degrees make three full rounds, so it ends at the rotation it had, and at scale 1 whatever its
// scale was before.
void PlayScaleRotateInAction(Ref<Node> node, float delay, Action callback) {
    if (!node) return;
    const Tween spin = EffectOn(node, TweenId(node, kSpinInTag));
    node->SetLocalScale(0.0f);
    spin.Wait(delay)
        .Call({node, [node] { node->SetActive(true); }})
        .Append(Tweens::Scale(node, 1.6f, 0.4f).SetEase(Ease::Linear))
        .Join(TurnBy(node, 720, 0.4f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(node, 1.0f, 0.2f).SetEase(Ease::Linear))
        .Join(TurnBy(node, 360, 0.2f).SetEase(Ease::Linear))
        .Call(std::move(callback));
}

// UP climbs from below and LEFT comes in from the left. A node at y 120 starts UP at -380 and
// climbs to its saved height. Other named directions set neither a start nor a move.
Tween MoveIn(Ref<Node> node, Action callback, Direction direction, float moveInTime, bool playSound) {
    if (!node) return {};
    const Vec3 rest = GetSavedLocalPositon(node);
    node->SetActive(true);
    if (playSound) Common::PlaySoundEffect("Common:005", 0.6f);
    RequireDirection(direction);

    const float y = node->LocalPosition().y;
    Tween slide;
    if (direction == Direction::UP) {
        node->SetLocalPosition({0, y - kSlideDrop, 0});
        slide = Tweens::LocalMoveY(node, rest.y, moveInTime);
    } else if (direction == Direction::LEFT) {
        node->SetLocalPosition({-kSlideSide, y, 0});
        slide = Tweens::LocalMoveX(node, rest.x, moveInTime);
    }
    return slide.SetEase(Ease::OutBack).OnComplete(std::move(callback));
}

// Only RIGHT slides. The other named directions end the node's tweens and answer an empty tween,
// with the node left as it is and the callback not called.
Tween MoveOut(Ref<Node> node, Action callback, Direction direction, float moveOutTime) {
    if (!node) return {};
    GetSavedLocalPositon(node);  // Remembers the place for the next MoveIn.
    Tweens::Kill(node);
    RequireDirection(direction);
    if (direction != Direction::RIGHT) return {};

    const auto finish = [node, callback] {
        node->SetActive(false);
        callback();
    };
    return Tweens::LocalMoveX(node, kSlideSide, moveOutTime).SetEase(Ease::OutBack).OnComplete({node, finish});
}

void MoveScroll(Ref<ScrollView> view, float fValue, float time, float delayTime, Action callback) {
    if (!view) return;
    // Finds the earlier scroll by the target set below, so a new one replaces it even while it
    // still waits.
    Tweens::Kill(view);
    const auto get = [view] { return view->NormalizedPosition().x; };
    const auto set = [view](float position) { view->SetHorizontalNormalizedPosition(position); };
    Tweens::Sequence()
        .SetTarget(view)
        .Wait(delayTime)
        .Append(Tweens::Float(view, get, set, fValue, time))
        .Call(std::move(callback));
}

// The rise runs beside the fade, after the delay, and is relative: 50 from y 20 ends at 70. The
// node stays active once faded.
Tween FadeUpwards(Ref<Node> node, float delay, float seconds, float rise) {
    if (!node) return {};
    const Tween fade = Tweens::Sequence().Wait(delay).Append(
        Tweens::Fade(node->GetOrAdd<CanvasGroup>(), 0, seconds).SetEase(Ease::InQuad));
    return rise > 0 ? fade.Join(Tweens::LocalMoveY(node, rise, seconds).SetRelative()) : fade;
}

void DoFadeOutTxt(Ref<Node> node, float fadeOutTime, float delayTime, float offsetY, Action callback) {
    if (!node) return;
    const Ref<Label> own = node->Get<Label>();
    // A label on the node itself is faded alone; those below it are taken only when it has none.
    for (const Ref<Label> label : own ? std::vector{own} : node->GetAllInChildren<Label>()) {
        const Tween fade = Tweens::Sequence().Wait(delayTime).Append(Tweens::Fade(label, 0, fadeOutTime));
        if (offsetY > 0)
            fade.Join(Tweens::LocalMoveY(label->node, label->node->LocalPosition().y + offsetY, fadeOutTime));
        // The exchange hands the callback to the first label alone, so it is not repeated for each
        // one. The fades share one delay and length, so the first stands for them all; with no
        // label the callback is not called.
        fade.OnComplete(std::exchange(callback, {}));
    }
}

}  // namespace lk::GameUtil
