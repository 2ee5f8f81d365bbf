/*
 * Keeps an actor's states by id and runs at most one at a time, telling the old state and then the
 * new one of each switch.
 */
#include "game/restaurant/simulation/actors/game_state_machine.h"

#include "engine/core/log.h"

namespace lk {

bool GameStateMachine::RegistState(std::unique_ptr<IState> state) {
    if (!state) {
        Log::Warning("StateMachine::RegistState->state is null");
        return false;
    }
    const PlayerState id = state->GetStateID();
    const bool isNew = m_dictState.try_emplace(id, std::move(state)).second;
    if (!isNew) Log::Warning("StateMachine::RegistState->state had exist! state id={}", EnumName(id));
    return isNew;
}

// m_curState points into the map, so erasing the current state would leave it dangling.
bool GameStateMachine::CancelState(PlayerState id) { return !IsInState(id) && m_dictState.erase(id) > 0; }

IState* GameStateMachine::GetState(PlayerState id) const {
    const auto found = m_dictState.find(id);
    return found == m_dictState.end() ? nullptr : found->second.get();
}

bool GameStateMachine::SwitchState(PlayerState id, const StateParams& params) {
    IState* const previous = m_curState;
    IState* const next = GetState(id);
    if (!next || next == previous) return false;

    if (previous) previous->OnLeave(next);
    BetweenSwitchStateCallBack(previous, *next);
    // Set before OnEnter, so that a state which switches again as it is entered is itself left
    // properly; until here GetCurState still gives the old one.
    m_curState = next;
    next->OnEnter(previous, params);
    return true;
}

void GameStateMachine::StopState() {
    if (m_curState) m_curState->OnLeave(nullptr);
    m_curState = nullptr;
}

}  // namespace lk
