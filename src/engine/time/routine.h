// Routines: work that spans frames, written as straight-line code.
//
//     Routine Bill::ShowStars(int count) {
//         for (int i = 0; i < count; ++i) {
//             co_await Tweens::Scale(mStars[i], 1, 0.3f);
//             co_await Seconds(0.1f);
//         }
//     }
//
//     Start(ShowStars(3));
//
// A routine can wait for NextFrame(), EndOfFrame(), Seconds(s), RealSeconds(s), Until(test), another routine, or
// anything that has `bool IsDone() const`: a tween, a promise, a started routine, a request. Take arguments by value,
// and never write a routine as a lambda with captures: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace lk {

// Waits hold no progress, so one may be shared by any number of routines.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
// Does not wait at all when the test already holds.
struct Until {
    std::function<bool()> test;
};

class RoutineTask;

// A routine that has not been started. Start it on a component, or `co_await` it from another.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        // A method's routine ends with its object even when another object's routine runs it; that one then goes on.
        template <class Self, class... Rest>
            requires std::derived_from<Self, Object>
        promise_type(Self& self, Rest&...) : owner(&self) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Pause {
            bool skip = false;
            bool await_ready() const { return skip; }
            void await_suspend(std::coroutine_handle<>) const {}
            void await_resume() const {}
        };
        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(RealSeconds wait);
        Pause await_transform(Until wait);
        Pause await_transform(Routine nested);
        template <class Work>
            requires requires(const Work& work) { work.IsDone(); }
        Pause await_transform(Work work) {
            auto kept = std::make_shared<Work>(std::move(work));
            return await_transform(Until{[kept] { return kept->IsDone(); }});
        }

        RoutineTask* task = nullptr;
        Owner owner = kNoOwner;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mHandle, other.mHandle);
        return *this;
    }
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle handle) : mHandle(handle) {}

    Handle mHandle;
};

// A started routine. Dropping the handle does not stop it; an empty handle counts as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : mTask(std::move(task)) {}

    bool IsDone() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> mTask;
};

namespace Routines {

// Runs the routine up to its first wait. It dies with its owner, and goes on while the owner is merely inactive.
RoutineHandle Start(Owner owner, Routine routine);
void StopAll(Owner owner);

// Calls `action` after `delay` seconds.
Routine After(float delay, Action action);
// Calls `action` after `delay` seconds and then every `interval` seconds.
Routine Every(float delay, float interval, Action action);

int Count();

// For the frame loop.
void Resume();
void ResumeEndOfFrame();
void Clear();

}  // namespace Routines
}  // namespace lk
