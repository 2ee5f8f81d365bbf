/*
 * Runs queued actions from OnUpdate, the immediate ones first, and defines the timed routines,
 * which do not touch the queues. The routines take their parameters by value, so that the
 * coroutine owns them after the caller has returned.
 */
#include "foundation/routines/coroutine_runner.h"

#include "engine/core/faults.h"

namespace lk {

void CoroutineRunner::ClearQueue(const std::string& taskName) {
    if (auto* queue = mQueuedActions.Find(taskName)) queue->clear();
}

void CoroutineRunner::OnUpdate() {
    // The queue is looked up anew each time, since an action may add queues and so move them. An
    // immediate action must not always add another, or this would not end.
    while (RunFirst(mQueuedActions.Find(IMMEDIATE_TASK))) {
    }
    // By index, since an action may add a queue; that one is served from the next frame on.
    for (std::ptrdiff_t i = 0, count = std::ssize(mQueuedActions); i < count; ++i)
        RunFirst(&mQueuedActions.begin()[i].second);
}

bool CoroutineRunner::RunFirst(std::deque<Action>* queue) {
    if (!queue || queue->empty()) return false;
    // Taken out before it runs, because the action may clear or extend this very queue.
    const Action action = queue->front();
    queue->pop_front();
    Faults::Guard(action);
    return true;
}

Routine CoroutineRunner::ActionOneByOneWithDelay(std::vector<Action> actions, float delayTime) {
    for (const Action& action : actions) {
        action();
        // Three actions with a delay of 2 run at 0, 2 and 4 seconds, and the routine ends at 6.
        co_await Seconds(delayTime);
    }
}

Routine CoroutineRunner::DelayBetweenActions(Action a, float delayTime, Action b) {
    a();
    co_await ActionAfterDelay(b, delayTime);
}

Routine CoroutineRunner::InfiniteDoOneAction(std::function<bool()> action, float interval) {
    do {
        co_await Seconds(interval);
    } while (action());
}

Routine CoroutineRunner::WebLoader(std::string path, Callback<const WebRequest&> onSucceed) {
    const WebRequest request = WebRequest::Get(path);
    co_await request;
    // The request belongs to this routine, so the callback must not keep the reference.
    onSucceed(request);
}

}  // namespace lk
