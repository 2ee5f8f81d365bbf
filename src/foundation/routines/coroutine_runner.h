// Serves named queues of actions, one action of each queue in a frame, and offers small timed routines.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/net/web_request.h"
#include "engine/scene/component.h"

namespace lk {

class CoroutineRunner : public Component {
public:
    // This queue is emptied in every frame, of what is added meanwhile too.
    static constexpr const char* IMMEDIATE_TASK = "immediate";

    void AddActionToQueue(const std::string& taskName, Action action) {
        mQueuedActions[taskName].push_back(std::move(action));
    }
    void AddActionToImmediate(Action action) { AddActionToQueue(IMMEDIATE_TASK, std::move(action)); }
    void ClearQueue(const std::string& taskName);

    void OnUpdate() override;

    // These two wait after the last action as well.
    static Routine ActionOneByOne(std::vector<Action> actions) {
        return ActionOneByOneWithDelay(std::move(actions), 0);
    }
    static Routine ActionOneByOneWithDelay(std::vector<Action> actions, float delayTime);
    static Routine ActionAfterDelay(Action action, float delayTime) {
        return Routines::After(delayTime, std::move(action));
    }
    template <class T>
    static Routine ActionAfterDelay(Callback<T> action, float delayTime, T para) {
        co_await Seconds(delayTime);
        action(para);
    }
    static Routine DelayBetweenActions(Action a, float delayTime, Action b);
    // These two wait first, and end when `action` answers false.
    static Routine InfiniteDoOneAction(std::function<bool()> action, float interval);
    static Routine EveryFrameDoOneAction(std::function<bool()> action) {
        return InfiniteDoOneAction(std::move(action), 0);
    }
    // `onSucceed` also hears of a request that failed.
    static Routine WebLoader(std::string path, Callback<const WebRequest&> onSucceed);

private:
    // False when the queue was empty.
    static bool RunFirst(std::deque<Action>* queue);

    OrderedMap<std::string, std::deque<Action>> mQueuedActions;
};

}  // namespace lk
