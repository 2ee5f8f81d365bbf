/*
 * Each started routine becomes a task in one list and runs at once to its first wait. Awaiting
 * something either records a wait in the task or pushes a nested routine on its stack, and the
 * task's loop then decides what to resume. Resume and ResumeEndOfFrame go through the list for the
 * waits that are due. Stopping only sets a flag; finished tasks leave the list in
 * ResumeEndOfFrame.
 */
#include "engine/time/routine.h"

#include <cmath>
#include <vector>

#include "engine/core/faults.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace lk {

// A started routine, with the routines that it is waiting for stacked on top. They are resumed from a loop and never
// from one another, so nesting costs no machine stack.
class RoutineTask {
public:
    RoutineTask(Owner owner, Routine routine) : mOwner(owner) { Push(std::move(routine)); }
    ~RoutineTask() { UnwindTo(0); }

    bool IsDone() const { return mStopped || !mOwner.IsAlive(); }
    bool IsOwnedBy(Owner owner) const { return mOwner == owner; }
    // The routine may be running right now, so its frames are left alone until the task is
    // destroyed.
    void Stop() { mStopped = true; }

    void Push(Routine routine) {
        // The promise needs its task before the first resume, since each await goes through it.
        routine.mHandle.promise().task = this;
        mStack.push_back(std::move(routine));
        mWaiting = false;
    }

    struct Wait {
        int ticks = 1;
        bool endOfFrame = false;
        std::function<bool()> test;
    };
    void WaitFor(Wait wait) {
        mWait = std::move(wait);
        mWaitFrame = Time::Frame();
        mWaiting = true;
    }

    void Run() {
        Faults::Guard([&] { RunToNextWait(); });
        // Without a new wait, the routines have ended, thrown or been stopped.
        if (!mWaiting) Stop();
    }

    void ResumeIfDue(bool endOfFrame) {
        if (IsDone() || mWait.endOfFrame != endOfFrame || !Scenes::RunsNow(mOwner.Get())) return;
        // A wait made in this frame starts to count in the next one; a wait for the end of the
        // frame can be met in the same one.
        if (!endOfFrame && mWaitFrame == Time::Frame()) return;
        // Whoever waited for a dropped routine has nothing left to wait for, so the task goes on
        // at once.
        bool due = DropOrphans();
        const int faults = Faults::Count();
        if (!due) Faults::Guard([&] { due = mWait.test ? mWait.test() : --mWait.ticks <= 0; });
        // A test that faults ends the task, or it would fault again in every frame.
        if (Faults::Count() != faults) return Stop();
        if (!due) return;
        mWaiting = false;
        Run();
    }

private:
    void RunToNextWait() {
        while (!mWaiting && !IsDone() && !mStack.empty()) {
            if (DropOrphans()) continue;
            // The handle is copied because resuming may push a nested routine, which can move the
            // stack's elements.
            const Routine::Handle top = mStack.back().mHandle;
            top.resume();
            // Thrown out to the guard in Run, so an error in a nested routine ends the whole task
            // and the waiting routine cannot catch it.
            if (const auto error = top.promise().error) std::rethrow_exception(error);
            if (top.done()) mStack.pop_back();
        }
    }

    // Ends the routines of objects that have died, and those that they wait for.
    bool DropOrphans() {
        // Searched from the bottom, so the outermost dead routine takes all above it along.
        for (size_t depth = 0; depth < mStack.size(); ++depth) {
            if (mStack[depth].mHandle.promise().owner.IsAlive()) continue;
            UnwindTo(depth);
            return true;
        }
        return false;
    }

    void UnwindTo(size_t depth) {
        // The test may refer to locals of the routines, so it goes before them; then the innermost
        // routine goes first.
        mWait = {};
        while (mStack.size() > depth) mStack.pop_back();
    }

    Owner mOwner;
    std::vector<Routine> mStack;
    Wait mWait;
    std::int64_t mWaitFrame = 0;
    bool mWaiting = false;
    bool mStopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> sTasks;

void ResumeDue(bool endOfFrame) {
    // A resumed routine may start others and so move the list's elements, hence the index. New
    // tasks have already run to their first wait and are left out of this pass.
    for (size_t i = 0, count = sTasks.size(); i < count; ++i) sTasks[i]->ResumeIfDue(endOfFrame);
}

}  // namespace

using Pause = Routine::promise_type::Pause;

Pause Routine::promise_type::await_transform(NextFrame) {
    task->WaitFor({});
    return {};
}

Pause Routine::promise_type::await_transform(EndOfFrame) {
    task->WaitFor({.endOfFrame = true});
    return {};
}

Pause Routine::promise_type::await_transform(Seconds wait) {
    constexpr float kRounding = 1e-3f, kLongest = 1e9f;
    // A product of 3.0001 gives 3 ticks and one of 3.2 gives 4. The limits keep the cast within an
    // int, and fmax turns NaN into 0.
    task->WaitFor({.ticks = static_cast<int>(std::fmin(
                       std::ceil(std::fmax(wait.seconds, 0.0f) * Time::kTicksPerSecond - kRounding), kLongest))});
    return {};
}

Pause Routine::promise_type::await_transform(RealSeconds wait) {
    constexpr double kRounding = 1e-5;
    task->WaitFor({.test = [end = Time::Real() + wait.seconds - kRounding] { return Time::Real() >= end; }});
    return {};
}

Pause Routine::promise_type::await_transform(Until wait) {
    // The test itself may stop the task or kill the owner; then the routine must suspend, so that
    // the loop can end it.
    if (wait.test() && !task->IsDone() && owner.IsAlive()) return {.skip = true};
    task->WaitFor({.test = std::move(wait.test)});
    return {};
}

Pause Routine::promise_type::await_transform(Routine nested) {
    task->Push(std::move(nested));
    return {};
}

bool RoutineHandle::IsDone() const {
    const auto task = mTask.lock();
    return !task || task->IsDone();
}

void RoutineHandle::Stop() const {
    if (const auto task = mTask.lock()) task->Stop();
}

namespace Routines {

RoutineHandle Start(Owner owner, Routine routine) {
    // This copy keeps the task alive while it runs, whatever happens to the list.
    const auto task = sTasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
    task->Run();
    return RoutineHandle(task);
}

void StopAll(Owner owner) {
    for (const auto& task : sTasks) {
        if (task->IsOwnedBy(owner)) task->Stop();
    }
}

Routine After(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

Routine Every(float delay, float interval, Action action) {
    co_await Seconds(delay);
    while (action) {
        // Guarded here, so that a fault in one call does not end the repetition. An empty action
        // ends it after the first delay.
        Faults::Guard(action);
        co_await Seconds(interval);
    }
}

int Count() {
    return static_cast<int>(std::ranges::count_if(sTasks, [](const auto& task) { return !task->IsDone(); }));
}

void Resume() { ResumeDue(false); }

void ResumeEndOfFrame() {
    ResumeDue(true);
    // The locals of a finished routine may start others as they go, so they go after the list is whole again.
    std::vector<std::shared_ptr<RoutineTask>> finished;
    std::erase_if(sTasks, [&](const auto& task) { return task->IsDone() && finished.emplace_back(task); });
}

// The list is already empty when the old tasks are destroyed, so locals that start or stop
// routines on their way out find it whole.
void Clear() { std::exchange(sTasks, {}); }

}  // namespace Routines
}  // namespace lk
