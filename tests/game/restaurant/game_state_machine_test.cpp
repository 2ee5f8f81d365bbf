/*
 * Follows the state machine through switches, refusals and a stop by letting each state write to a
 * shared trace: "+" for entering, "-" for leaving and "|" for the callback in between.
 */
#include "game/restaurant/simulation/actors/game_state_machine.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

struct TracedState : IState {
    TracedState(PlayerState id, std::string& trace) : id(id), trace(trace) {}

    PlayerState GetStateID() const override { return id; }
    void OnEnter(const IState*, const StateParams&) override { (trace += "+") += EnumName(id); }
    void OnLeave(const IState*) override { (trace += "-") += EnumName(id); }

    PlayerState id;
    // Shared by the states and not owned, so the string must outlive the machine that holds them.
    std::string& trace;
};

TEST(GameStateMachine, AStateIsEnteredAgainOnlyAfterAStop) {
    using enum PlayerState;
    std::string trace;
    GameStateMachine machine;
    for (const PlayerState id : {Idle, Runing}) machine.RegistState(std::make_unique<TracedState>(id, trace));
    machine.BetweenSwitchStateCallBack = {kNoOwner, [&] { trace += "|"; }};

    EXPECT_EQ(machine.GetCurState(), nullptr);
    // Idle is also the answer when there is no state at all; only GetCurState tells the two apart.
    EXPECT_EQ(machine.GetCurStateID(), Idle);
    EXPECT_TRUE(machine.SwitchState(Runing));
    EXPECT_EQ(machine.GetCurState(), machine.GetState(Runing));
    EXPECT_EQ(machine.GetCurStateID(), Runing);
    // From here to StopState each call is refused: the state is current already, was never
    // registered, cannot be cancelled, or is registered twice. None of them leaves a trace.
    EXPECT_FALSE(machine.SwitchState(Runing));
    EXPECT_FALSE(machine.SwitchState(EatFood));
    EXPECT_FALSE(machine.CancelState(Runing));
    EXPECT_FALSE(machine.RegistState(std::make_unique<TracedState>(Runing, trace)));
    machine.StopState();
    EXPECT_TRUE(machine.SwitchState(Runing));
    EXPECT_TRUE(machine.SwitchState(Idle));
    // The callback runs after the old state is left and before the new one is entered, also when
    // there is no old one. StopState leaves without calling it.
    EXPECT_EQ(trace, "|+Runing-Runing|+Runing-Runing|+Idle");
}

}  // namespace
}  // namespace lk
