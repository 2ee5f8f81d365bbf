// A CoroutineRunner for code that is no component. It outlives every scene.
#pragma once

#include "engine/scene/node.h"
#include "foundation/routines/coroutine_runner.h"
#include "foundation/singleton.h"

namespace lk {

// Forwards routines and queued actions to one CoroutineRunner on a node of its own, which does the
// work in its updates. The two kinds differ: routines run side by side, while actions queued under
// one name take turns.
class CoroutineManager : public Singleton<CoroutineManager> {
public:
    // The member's initializer has already made the runner when this body uses it.
    CoroutineManager() { m_Hoster->node->KeepAcrossScenes(); }

    RoutineHandle DoAction(Routine routine) { return m_Hoster->Start(std::move(routine)); }
    // Even with a delay of 0 the routine waits between actions, so this is not a plain loop.
    RoutineHandle DoAction(std::vector<Action> actionList) { return DoActionWithDelay(std::move(actionList), 0); }
    RoutineHandle DoActionWithDelay(std::vector<Action> actionList, float delay) {
        return DoAction(CoroutineRunner::ActionOneByOneWithDelay(std::move(actionList), delay));
    }

    void QueueAction(const std::string& taskName, Action action) {
        m_Hoster->AddActionToQueue(taskName, std::move(action));
    }
    void ImmediateAction(Action action) { m_Hoster->AddActionToImmediate(std::move(action)); }
    void ClearQueue(const std::string& taskName) { m_Hoster->ClearQueue(taskName); }

    // Drops the queued actions and stops the routines.
    void Dispose() override { m_Hoster->Destroy(); }

private:
    Ref<CoroutineRunner> m_Hoster = Node::Create("CoroutineRunner")->Add<CoroutineRunner>();
};

}  // namespace lk
