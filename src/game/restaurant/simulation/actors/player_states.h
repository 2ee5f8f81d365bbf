// The seven things that an actor can be doing.
#pragma once

namespace lk {

class GameStateMachine;
class Player;

// The machine must belong to the player, which so outlives its states.
void RegisterPlayerStates(GameStateMachine& machine, Player& player);

}  // namespace lk
