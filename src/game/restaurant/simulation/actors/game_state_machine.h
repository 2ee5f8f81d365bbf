// The state machine of one actor.
#pragma once

#include <map>
#include <memory>

#include "engine/scene/node.h"

namespace lk {

enum class PlayerState { Idle, Runing, SeatDown, WaitEmptyPos, DoFood, EatFood, CheckOut };

// What a state is about: a walk's two ends, or what was tapped and the spot that it led to.
struct StateParams {
    Ref<Node> from;
    Ref<Node> to;
};

class IState {
public:
    virtual ~IState() = default;

    virtual PlayerState GetStateID() const = 0;
    // Null for the first state after a stop.
    virtual void OnEnter(const IState* previous, const StateParams& params) = 0;
    // Null when the machine is stopped.
    virtual void OnLeave(const IState* next) = 0;
    // Each tick, at the end of each tick and after each step of physics.
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
};

class GameStateMachine {
public:
    // False for a missing state, and for an id that is taken.
    bool RegistState(std::unique_ptr<IState> state);
    // The current state cannot be cancelled.
    bool CancelState(PlayerState id);
    IState* GetState(PlayerState id) const;

    // False, and nothing happens, for the current state and for an unknown one.
    bool SwitchState(PlayerState id, const StateParams& params = {});
    // Leaves the current state for none, after which any state can be entered, the same one too.
    void StopState();

    IState* GetCurState() const { return m_curState; }
    PlayerState GetCurStateID() const { return m_curState ? m_curState->GetStateID() : PlayerState::Idle; }
    bool IsInState(PlayerState id) const { return m_curState && m_curState->GetStateID() == id; }

    // To the current state's ticks.
    void OnUpdate() {
        if (m_curState) m_curState->OnUpdate();
    }
    void OnFixedUpdate() {
        if (m_curState) m_curState->OnFixedUpdate();
    }
    void OnLateUpdate() {
        if (m_curState) m_curState->OnLateUpdate();
    }

    // Called between leaving one state (null after a stop) and entering the next.
    Callback<const IState*, const IState&> BetweenSwitchStateCallBack;

private:
    std::map<PlayerState, std::unique_ptr<IState>> m_dictState;
    IState* m_curState = nullptr;
};

}  // namespace lk
