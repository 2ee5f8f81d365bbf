/*
 * Gives each actor state its entry and exit actions and hands one object per state to the player's
 * state machine. The machine calls OnEnter and OnLeave, which write a log line and then pass on to
 * the state's own Enter and Leave. The state objects keep nothing about the actor beyond a
 * reference to it: walk and station nodes arrive in StateParams, and progress is written to the
 * Player. A meal is a chain, from aniHappy through aniEat to Player::FinishMeal, each step started
 * by the end of the one before.
 */
#include "game/restaurant/simulation/actors/player_states.h"

#include "engine/core/log.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/station_work.h"

namespace lk {

namespace {

constexpr float kSeatedBubbleDelay = 0.2f;

// Gives an empty string for a null state, so a switch without a neighbour still logs.
std::string ClassNameOf(const IState* state) {
    return state ? fmt::format("Player{}State", EnumName(state->GetStateID())) : "";
}

// Base of the states here. The template argument fixes GetStateID, and a derived class supplies
// Enter and, if it has something to undo, Leave.
template <PlayerState Id>
class LoggedState : public IState {
public:
    // `activity` names the state in the log.
    LoggedState(Player& player, std::string_view activity) : m_Player(player), mActivity(activity) {}

    PlayerState GetStateID() const final { return Id; }

    // Final, as OnLeave is, so that no state can skip the log line. The line is written before
    // Enter runs, so whatever Enter logs comes after it.
    void OnEnter(const IState* previous, const StateParams& params) final {
        Log::Info("{},进入{}状态 上次的状态为 ：{}", EnumName(m_Player._PlayerId()), mActivity, ClassNameOf(previous));
        Enter(params);
    }

    void OnLeave(const IState* next) final {
        Log::Info("退出{}状态 下次的状态为 ：{}", mActivity, ClassNameOf(next));
        Leave();
    }

protected:
    virtual void Enter(const StateParams& params) = 0;
    virtual void Leave() {}

    Player& m_Player;

private:
    // A view, not a copy: the text must outlive the state, which the literals in
    // RegisterPlayerStates do.
    std::string_view mActivity;
};

class PlayerIdleState : public LoggedState<PlayerState::Idle> {
    using LoggedState::LoggedState;

    void Enter(const StateParams&) override { m_Player.PlayIdle(); }
};

class PlayerRuningState : public LoggedState<PlayerState::Runing> {
    using LoggedState::LoggedState;

    void Enter(const StateParams& walk) override {
        m_Player.HideBubble();
        m_Player.PlayWalk();
        m_Player.playerController->StartWalk(walk.from, walk.to);
    }

    // Stops the controller whichever state comes next, so an interrupted walk does not go on under
    // another state.
    void Leave() override { m_Player.playerController->StopWalk(); }
};

class PlayerSeatDownState : public LoggedState<PlayerState::SeatDown> {
    using LoggedState::LoggedState;

    void Enter(const StateParams&) override {
        // A guest can also sit down in order to pay, so the status, not the state, picks the
        // bubble.
        const bool wantsToPay = m_Player.mGuestStatus == GuestStatus::CheckOut;
        m_Player.PlayIdle();
        m_Player.ShowBubble(wantsToPay ? BubbleContentType::CheckOut : BubbleContentType::Food, kSeatedBubbleDelay);
    }
};

class PlayerWaitEmptyPosState : public LoggedState<PlayerState::WaitEmptyPos> {
    using LoggedState::LoggedState;

    void Enter(const StateParams&) override {
        m_Player.ShowBubble(BubbleContentType::Wait);
        m_Player.PlayIdle();
    }
};

class PlayerDoFoodState : public LoggedState<PlayerState::DoFood> {
    using LoggedState::LoggedState;

    void Enter(const StateParams& work) override {
        // Without both nodes the state is entered but no work is done.
        if (work.from && work.to) WorkStation(m_Player, work.from, work.to);
    }
};

class PlayerEatFoodState : public LoggedState<PlayerState::EatFood> {
    using LoggedState::LoggedState;

    void Enter(const StateParams&) override {
        m_Player.ClearAllFood();
        m_Player.PauseBleed();
        m_Player.HideBubble();
        m_Player.mStartEatFoodTime = GameUtil::GetTimeStampL();
        // Must be set before the animations start, because Eat goes on only while the status is
        // still EatFood.
        m_Player.mGuestStatus = GuestStatus::EatFood;
        m_Player.TraceMeal(",PlayAnimation:aniHappy");
        m_Player.PlayAnimation(AnimationName::aniHappy, false, {&m_Player, [this] { Eat(); }});
    }

    void Eat() {
        // When the table step has ended the meal meanwhile, the guest may be walking, and must not eat on its way.
        if (m_Player.mGuestStatus != GuestStatus::EatFood) return;
        Common::PlaySoundEffectOneShot("P001:005");
        m_Player.TraceMeal(",PlayAnimation:aniEat");
        m_Player.PlayAnimation(AnimationName::aniEat, false, {&m_Player, &Player::FinishMeal});
    }
};

class PlayerCheckOutState : public LoggedState<PlayerState::CheckOut> {
    using LoggedState::LoggedState;

    void Enter(const StateParams&) override {
        // Sets the same status that PlayerSeatDownState reads to choose the payment bubble.
        m_Player.mGuestStatus = GuestStatus::CheckOut;
        m_Player.ClearAllFood();
        m_Player.HideBubble();
        m_Player.ShowBubble(BubbleContentType::CheckOut);
        m_Player.PlayIdle();
    }
};

}  // namespace

// The machine takes ownership of the states, while each of them only refers to the player. The
// texts serve the log alone.
void RegisterPlayerStates(GameStateMachine& machine, Player& player) {
    machine.RegistState(std::make_unique<PlayerIdleState>(player, "待机"));
    machine.RegistState(std::make_unique<PlayerRuningState>(player, "行走"));
    machine.RegistState(std::make_unique<PlayerSeatDownState>(player, "坐下"));
    machine.RegistState(std::make_unique<PlayerWaitEmptyPosState>(player, "等待"));
    machine.RegistState(std::make_unique<PlayerDoFoodState>(player, "做食物"));
    machine.RegistState(std::make_unique<PlayerEatFoodState>(player, "吃食物"));
    machine.RegistState(std::make_unique<PlayerCheckOutState>(player, "结账"));
}

}  // namespace lk
