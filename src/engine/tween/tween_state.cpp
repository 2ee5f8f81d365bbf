/*
 * Plays tweens by absolute time: Seek turns a time into laps and a fraction, ApplyLap eases the
 * fraction, and the virtual Apply either blends a value or seeks the steps of a sequence. Steps
 * are tweens themselves, so sequences nest through the same Seek, and a stop reaches them through
 * `parent`. Callbacks may kill a tween, so IsStopped is asked again as a seek goes on. Rewind
 * clears the lap but not mBegun, so start values are read once.
 */
#include "engine/tween/tween_state.h"

#include "engine/core/faults.h"

namespace lk {

namespace {

// Sums of ticks and sums of step lengths round differently; this keeps a step from ending a tick late.
constexpr double kRounding = 1e-4;

}  // namespace

void TweenState::Seek(double time) {
    if (IsStopped() || !target.IsAlive() || time < delay - kRounding) return;
    if (!std::exchange(mBegun, true)) {
        Faults::Guard(onStart);
        if (IsStopped() || !target.IsAlive()) return;
        Begin();
    }

    // Without a length, the laps that remain all end in this call: with 3 loops and mLap at 0,
    // laps is 3.
    const double laps = lapSeconds > 0 ? (time - delay + kRounding) / lapSeconds : mLap + std::max(loops, 1);
    while (mLap + 1 <= laps && !completed && !IsStopped()) {
        ApplyLap(1);
        if (IsStopped()) return;
        Faults::Guard(onStepComplete);
        completed = mLap + 1 == loops;
        if (completed) {
            Faults::Guard(onComplete);
        } else {
            ++mLap;
            BeginNextLap();
        }
    }
    if (IsStopped() || lapSeconds <= 0) return;
    // With a delay of 1 and laps of 0.5, time 1.75 has moved mLap to 1 and leaves a fraction of
    // 0.5.
    const double fraction = (time - delay) / lapSeconds - mLap;
    // A step that is complete moves again only when its sequence plays backwards.
    if (!completed || laps < mLap + 1) ApplyLap(Clamp01(static_cast<float>(fraction)));
}

void TweenState::ApplyLap(float fraction) {
    if (!target.IsAlive()) return;
    const bool backwards = loopType == LoopType::Yoyo && mLap % 2 == 1;
    // Mirrored before easing, so the way back retraces the same values: a fraction of 0.25 is read
    // at 0.75.
    const float t = backwards ? 1 - fraction : fraction;
    Apply(curve ? curve->Evaluate(t * curve->Duration()) : Evaluate(ease, t), backwards);
    if (!IsStopped()) Faults::Guard(onUpdate);
}

void TweenState::Kill() {
    if (!std::exchange(killed, true)) Faults::Guard(onKill);
}

void TweenState::Rewind() {
    completed = false;
    mLap = 0;
}

void ValueTween::Reverse() {
    if (!target.IsAlive()) return;
    const Vec4 present = get();
    // At 10 with a relative `to` of 3, it now runs from 13 to 10. Begin keeps this mFrom, and
    // would shift `to` again if `relative` stayed on.
    mFrom = relative ? present + to : to;
    to = present;
    relative = false;
    set(*mFrom);
}

void ValueTween::Begin() {
    if (!mFrom) mFrom = get();
    if (relative) to += *mFrom;
}

void ValueTween::Apply(float progress, bool) {
    set(path ? path(*mFrom, to, progress) : glm::mix(*mFrom, to, progress));
}

void ValueTween::BeginNextLap() {
    // A lap from 2 to 5 is followed by one from 5 to 8.
    if (loopType == LoopType::Incremental) mFrom = std::exchange(to, to + to - *mFrom);
}

void SequenceTween::Insert(float at, std::shared_ptr<TweenState> step) {
    step->isStep = true;
    step->parent = this;
    if (step->loops == kForever) step->loops = 1;
    Insert({at, std::move(step)});
}

void SequenceTween::Insert(float at, Action call) { Insert({at, nullptr, std::move(call)}); }

void SequenceTween::Insert(Entry entry) {
    // The span is measured now, so a step's delay, loops and length must be set before it is
    // inserted.
    lapSeconds = std::max(lapSeconds, entry.at + static_cast<float>(entry.step ? entry.step->Span() : 0));
    // Sorted by time, so that Apply can stop at the first entry that is not due; equal times keep
    // their order of insertion.
    const auto place = std::ranges::upper_bound(mEntries, entry.at, {}, &Entry::at);
    mEntries.insert(place, std::move(entry));
}

const Object* SequenceTween::Subject() const {
    const Object* subject = target.Get();
    for (size_t i = 0; !subject && i < mEntries.size(); ++i) {
        subject = mEntries[i].step ? mEntries[i].step->Subject() : mEntries[i].call.GetOwner().Get();
    }
    return subject;
}

bool SequenceTween::HasLostTarget() const {
    const auto isLost = [](const Entry& entry) {
        return entry.step ? entry.step->HasLostTarget() : !entry.call.GetOwner().IsAlive();
    };
    return !target.IsAlive() || (loops == kForever && std::ranges::any_of(mEntries, isLost));
}

void SequenceTween::Apply(float progress, bool backwards) {
    const double time = static_cast<double>(progress) * lapSeconds;
    if (backwards) return PlayBackTo(time);
    // By index: a callback may add to the sequence.
    for (size_t i = 0; i < mEntries.size() && mEntries[i].at <= time + kRounding && !IsStopped(); ++i) {
        const bool first = !std::exchange(mEntries[i].reached, true);
        if (const auto step = mEntries[i].step) {
            if (!step->completed) step->Seek(time - mEntries[i].at);
        } else if (first) {
            Faults::Guard(Action(mEntries[i].call));
        }
    }
}

void SequenceTween::PlayBackTo(double time) {
    // Latest first, so that steps which share a value end on the start of the earliest. Callbacks
    // are not called on the way back.
    for (size_t i = mEntries.size(); i-- > 0 && !IsStopped();) {
        const auto step = mEntries[i].step;
        if (!step || !mEntries[i].reached) continue;
        mEntries[i].reached = time > mEntries[i].at;
        // Seek ignores times before the delay, so without this limit a step would stop short of
        // its start.
        step->Seek(std::max<double>(time - mEntries[i].at, step->delay));
    }
}

void SequenceTween::BeginNextLap() {
    const bool turnsBack = loopType == LoopType::Yoyo && (mReturning = !mReturning);
    // On the way back the steps keep `reached`, without which PlayBackTo would skip them.
    if (!turnsBack) RewindSteps();
}

void SequenceTween::Rewind() {
    TweenState::Rewind();
    mReturning = false;
    RewindSteps();
}

void SequenceTween::RewindSteps() {
    for (Entry& entry : mEntries) {
        entry.reached = false;
        if (entry.step) entry.step->Rewind();
    }
}

}  // namespace lk
