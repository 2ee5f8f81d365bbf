// Tweens: values that move over time, alone or in sequences.
//
//     Tweens::Sequence()
//         .Append(Tweens::Scale(coin, 1.2f, 0.25f).SetEase(Ease::OutSine))
//         .Join(Tweens::Fade(glow, 0, 0.25f))
//         .Wait(0.5f)
//         .Call({this, &Bill::Close})
//         .SetId("bill");
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace lk {

class Node;
class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a tween or a sequence, which plays from the next tween step on whether or not the handle is kept.
// Start values are read when it starts to move. It is killed when its target dies; a sequence skips a step whose
// target is dead, and ends there only if it is endless. Every operation on an empty or finished handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : mState(std::move(state)) {}

    // The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // The end value is added to the start value.
    Tween SetRelative() const;
    // Jumps to the end value now and moves back to the present one.
    Tween From() const;
    Tween SetId(std::string id) const;
    // What Tweens::Kill(target) looks for, and what the tween dies with.
    Tween SetTarget(Owner target) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    // After each lap.
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;
    // After a kill, and also after completion.
    Tween OnKill(Action action) const;

    // Sequences only. A step belongs to the sequence from then on, so set it up first.
    Tween Append(Tween step) const;
    // Starts together with the step appended last.
    Tween Join(Tween step) const;
    Tween Insert(float at, Tween step) const;
    Tween Wait(float seconds) const;
    Tween Call(Action action) const;
    Tween CallAt(float at, Action action) const;

    // Never completes.
    void Kill() const;
    // Jumps to the end, with callbacks. An endless tween goes on.
    void Complete() const;
    void SetPaused(bool paused) const;

    // Seconds of all laps, without the delay; of one lap when endless.
    float Duration() const;
    bool IsDone() const;
    explicit operator bool() const { return !IsDone(); }

private:
    template <class Value>
    Tween Set(Value TweenState::* member, Value value) const;

    std::weak_ptr<TweenState> mState;
};

namespace Tweens {

Tween Sequence();

// `get` and `set` are called only while `target` lives.
Tween Float(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Float(Owner target, float from, float to, float seconds, std::function<void(float)> set);
Tween Vector(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween MoveX(Ref<Node> node, float to, float seconds);
Tween MoveY(Ref<Node> node, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Node> node, float to, float seconds);
Tween LocalMoveY(Ref<Node> node, float to, float seconds);
Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween Resize(Ref<Node> node, Vec2 sizeDelta, float seconds);
Tween Scale(Ref<Node> node, Vec3 to, float seconds);
Tween Scale(Ref<Node> node, float to, float seconds);

// These take the shortest way.
Tween Rotate(Ref<Node> node, Quat to, float seconds);
Tween LocalRotate(Ref<Node> node, Quat to, float seconds);
// Turns about the node's own axes by any angle, whole turns included.
Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds);

// Moves to `to` in `jumps` arcs of the given height.
Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds);

// Swings out by `punch` and dies down to the start. `vibrato` is swings a second; `elasticity`, from 0 to 1, is how
// far it swings to the other side.
Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
// Trembles in random directions and dies down to the start.
Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, int vibrato = 10);

// For anything with Alpha() and SetAlpha(): graphics, canvas groups, sprite renderers.
template <class T>
Tween Fade(Ref<T> target, float to, float seconds) {
    return Float(target, [target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, to, seconds);
}

// For anything with GetColor() and SetColor().
template <class T>
Tween Tint(Ref<T> target, Color to, float seconds) {
    return Vector(
        target, [target] { return target->GetColor().AsVec4(); },
        [target](Vec4 c) { target->SetColor({c.r, c.g, c.b, c.a}); }, to.AsVec4(), seconds);
}

// These see whole tweens and sequences, not the steps inside a sequence.
void Kill(std::string_view id);
void Kill(Owner target);
void KillAll();
void Complete(std::string_view id);
bool IsTweening(std::string_view id);
bool IsTweening(Owner target);
int Count();

// For the frame loop.
void Step();
void Clear();

}  // namespace Tweens
}  // namespace lk
