/*
 * Owns the playing tweens and moves them one tick at a time. Tween handles hold weak pointers, so
 * their methods reach a state only while it exists, and most go through With, which passes over
 * killed ones. Killing only marks a state; the list is pruned at the end of Step, so callbacks may
 * start or kill tweens while it is being walked. Settings are written straight into the state, and
 * sequence methods also keep the time at which the next Join starts.
 */
#include "engine/tween/tween.h"

#include "engine/core/faults.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween_state.h"

namespace lk {

namespace {

// Killed tweens, and those that became steps of a sequence, stay here until the end of the next Step.
std::vector<std::shared_ptr<TweenState>> sPlaying;

bool IsPlaying(const TweenState& state) { return !state.killed && !state.isStep; }

// Locking keeps the state alive while `change` runs. The cast makes sequence operations do nothing
// on a plain tween.
template <class State = TweenState, class Change>
void With(const std::weak_ptr<TweenState>& handle, Change change) {
    if (const auto state = std::dynamic_pointer_cast<State>(handle.lock()); state && !state->killed) change(*state);
}

// Tweens that `act` starts are left alone.
template <class Test, class Act>
void ForEachPlaying(Test test, Act act) {
    // Walks by index up to the count at the start, because a callback may add a tween and make the
    // vector reallocate. The reference below stays good, as it is to the state and not to the
    // list's slot.
    for (size_t i = 0, count = sPlaying.size(); i < count; ++i) {
        TweenState& state = *sPlaying[i];
        if (IsPlaying(state) && test(state)) act(state);
    }
}

template <class Test>
int CountPlaying(Test test) {
    int count = 0;
    // One that is just reporting its completion no longer plays.
    ForEachPlaying(test, [&](TweenState& state) { count += !state.completed; });
    return count;
}

auto WithId(std::string_view id) {
    // An empty id matches nothing; otherwise it would match each tween that was given no id. The
    // test keeps a view, so it must not outlive the caller's string.
    return [id](const TweenState& state) { return !id.empty() && state.id == id; };
}

auto WithTarget(Owner target) {
    // A target that is gone matches nothing, so it cannot pick out tweens without a target.
    return [target](const TweenState& state) { return target.Get() && state.target == target; };
}

bool Any(const TweenState&) { return true; }

void MoveTo(TweenState& state, double time) {
    // Cleared only when Seek returns normally. A tween whose setter or callback throws is killed
    // instead of failing again at each tick.
    bool threw = true;
    state.elapsed = time;
    Faults::Guard([&] {
        state.Seek(time);
        threw = false;
    });
    if (threw || state.completed) state.Kill();
}

void Finish(TweenState& state) {
    // An endless tween has no end to move to, a step is moved by its sequence, and one already
    // completed must not report completion twice when its own callback calls Complete.
    if (state.loops != kForever && !state.isStep && !state.completed) MoveTo(state, state.Span());
}

}  // namespace

// The list holds the owning pointer and the caller gets a weak handle, which is why a tween plays
// on when its handle is dropped.
Tween TweenState::Play(std::shared_ptr<TweenState> state) { return Tween(sPlaying.emplace_back(std::move(state))); }

template <class Value>
Tween Tween::Set(Value TweenState::* member, Value value) const {
    With(mState, [&](TweenState& state) { state.*member = std::move(value); });
    return *this;
}

Tween Tween::SetEase(Ease ease) const { return Set(&TweenState::ease, ease); }
Tween Tween::SetEase(Curve curve) const { return Set(&TweenState::curve, std::optional(std::move(curve))); }
Tween Tween::SetDelay(float seconds) const { return Set(&TweenState::delay, seconds); }
Tween Tween::SetRelative() const { return Set(&TweenState::relative, true); }
Tween Tween::SetId(std::string id) const { return Set(&TweenState::id, std::move(id)); }
Tween Tween::SetTarget(Owner target) const { return Set(&TweenState::target, target); }
Tween Tween::OnStart(Action action) const { return Set(&TweenState::onStart, std::move(action)); }
Tween Tween::OnUpdate(Action action) const { return Set(&TweenState::onUpdate, std::move(action)); }
Tween Tween::OnStepComplete(Action action) const { return Set(&TweenState::onStepComplete, std::move(action)); }
Tween Tween::OnComplete(Action action) const { return Set(&TweenState::onComplete, std::move(action)); }
Tween Tween::OnKill(Action action) const { return Set(&TweenState::onKill, std::move(action)); }
void Tween::SetPaused(bool paused) const { Set(&TweenState::paused, paused); }

Tween Tween::SetLoops(int count, LoopType type) const {
    // Any negative count means endless, and 0 counts as one lap.
    return Set(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).Set(&TweenState::loopType, type);
}

Tween Tween::From() const {
    With(mState, [](TweenState& state) { state.Reverse(); });
    return *this;
}

Tween Tween::Append(Tween step) const {
    // Moves the join point to the present end and lets Join insert there. With 0.5 seconds filled,
    // the step starts at 0.5, and so does a Join that follows.
    With<SequenceTween>(mState, [&](SequenceTween& sequence) { sequence.lastAppendedAt = sequence.lapSeconds; });
    return Join(step);
}

Tween Tween::Join(Tween step) const {
    With<SequenceTween>(mState, [&](SequenceTween& sequence) { Insert(sequence.lastAppendedAt, step); });
    return *this;
}

Tween Tween::Insert(float at, Tween step) const {
    With<SequenceTween>(mState, [&](SequenceTween& sequence) {
        // An empty handle or a killed step is passed over, so the sequence is never given a null
        // state.
        if (step) sequence.Insert(at, step.mState.lock());
    });
    return *this;
}

Tween Tween::Wait(float seconds) const {
    With<SequenceTween>(mState, [&](SequenceTween& sequence) {
        // The join point moves to where the wait begins, so a Join right after Wait(0.5) runs
        // during the wait, while an Append starts after it.
        sequence.lastAppendedAt = sequence.lapSeconds;
        sequence.lapSeconds += std::max(seconds, 0.0f);
    });
    return *this;
}

Tween Tween::Call(Action action) const {
    With<SequenceTween>(mState, [&](SequenceTween& sequence) {
        // A Join after this starts at the moment of the call.
        sequence.lastAppendedAt = sequence.lapSeconds;
        sequence.Insert(sequence.lapSeconds, std::move(action));
    });
    return *this;
}

Tween Tween::CallAt(float at, Action action) const {
    With<SequenceTween>(mState, [&](SequenceTween& sequence) { sequence.Insert(at, std::move(action)); });
    return *this;
}

void Tween::Kill() const {
    With(mState, [](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const { With(mState, Finish); }

float Tween::Duration() const {
    const auto state = mState.lock();
    // Unlike IsDone, this still answers for a killed tween until its state is released.
    return state ? static_cast<float>(state->Span() - state->delay) : 0;
}

bool Tween::IsDone() const {
    const auto state = mState.lock();
    // A state that has been released counts as done, as does an empty handle.
    return !state || state->killed;
}

namespace Tweens {

Tween Sequence() { return TweenState::Play(std::make_shared<SequenceTween>()); }

void Kill(std::string_view id) { ForEachPlaying(WithId(id), std::mem_fn(&TweenState::Kill)); }
void Kill(Owner target) { ForEachPlaying(WithTarget(target), std::mem_fn(&TweenState::Kill)); }
void KillAll() { ForEachPlaying(Any, std::mem_fn(&TweenState::Kill)); }
void Complete(std::string_view id) { ForEachPlaying(WithId(id), Finish); }
bool IsTweening(std::string_view id) { return CountPlaying(WithId(id)) > 0; }
bool IsTweening(Owner target) { return CountPlaying(WithTarget(target)) > 0; }
int Count() { return CountPlaying(Any); }

void Step() {
    const bool held = static_cast<bool>(Scenes::HeldFor());
    ForEachPlaying(Any, [&](TweenState& state) {
        // Comes before the pause test, so that a paused tween also ends with its target.
        if (state.HasLostTarget()) return state.Kill();
        // While the game is held, only tweens whose subject may run now go on; the others keep
        // their elapsed time and resume from there.
        if (state.paused || (held && !Scenes::RunsNow(state.Subject()))) return;
        MoveTo(state, state.elapsed + 1.0 / Time::kTicksPerSecond);
    });
    // Tweens started during the walk stay in the list and make their first move in the next Step.
    std::erase_if(sPlaying, [](const auto& state) { return !IsPlaying(*state); });
}

// Drops the states without calling Kill on them; handles left over then report done.
void Clear() { sPlaying.clear(); }

}  // namespace Tweens
}  // namespace lk
