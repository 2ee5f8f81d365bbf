// What a Tween handle points to: the timing and callbacks that single tweens and sequences share.
#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace lk {

class TweenState {
public:
    virtual ~TweenState() = default;

    // Puts a new tween among those that play.
    static Tween Play(std::shared_ptr<TweenState> state);

    // Moves to `time` seconds after its start, the delay included.
    void Seek(double time);
    void Kill();
    // With the delay; with one lap when endless.
    double Span() const { return delay + static_cast<double>(lapSeconds) * (loops == kForever ? 1 : loops); }
    // The target, or else the first target among the steps.
    virtual const Object* Subject() const { return target.Get(); }
    virtual bool HasLostTarget() const { return !target.IsAlive(); }
    virtual void Reverse() {}

    Owner target = kNoOwner;
    std::string id;
    float lapSeconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool relative = false;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

    double elapsed = 0;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    bool isStep = false;
    // The sequence that plays it; read only while that one seeks it.
    TweenState* parent = nullptr;

    // Lets a step play again in its sequence's next lap, from the same start values.
    virtual void Rewind();

protected:
    // Reads the start values.
    virtual void Begin() {}
    // `progress` is eased; `backwards` on the way back of a yoyo.
    virtual void Apply(float progress, bool backwards) = 0;
    virtual void BeginNextLap() {}
    bool IsStopped() const { return killed || (parent && parent->IsStopped()); }

private:
    void ApplyLap(float fraction);

    bool mBegun = false;
    int mLap = 0;
};

// Moves up to four numbers.
class ValueTween : public TweenState {
public:
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 to{0};
    // The value at some progress, where that is not on the straight line from `from` to `to`.
    std::function<Vec4(Vec4 from, Vec4 to, float progress)> path;

    void Reverse() override;

private:
    void Begin() override;
    void Apply(float progress, bool backwards) override;
    void BeginNextLap() override;

    std::optional<Vec4> mFrom;
};

class SequenceTween : public TweenState {
public:
    SequenceTween() { ease = Ease::Linear; }

    void Insert(float at, std::shared_ptr<TweenState> step);
    void Insert(float at, Action call);

    const Object* Subject() const override;
    bool HasLostTarget() const override;
    void Rewind() override;

    // When the step that was appended last starts.
    float lastAppendedAt = 0;

private:
    struct Entry {
        float at = 0;
        std::shared_ptr<TweenState> step;
        Action call;
        bool reached = false;
    };

    void Insert(Entry entry);
    void Apply(float progress, bool backwards) override;
    void PlayBackTo(double time);
    void BeginNextLap() override;
    void RewindSteps();

    std::vector<Entry> mEntries;
    bool mReturning = false;
};

}  // namespace lk
