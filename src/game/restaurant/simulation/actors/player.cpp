/*
 * Wires an actor up, drives its state machine and keeps its order. OnCreate ties the end of a walk
 * and a tap on its box to the actor's handlers, and the ticks are passed on to the current state.
 * An order goes into two lists, of which RemoveFood shortens only the one still to be served, and
 * FinishMeal readies the guest to pay.
 */
#include "game/restaurant/simulation/actors/player.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/frame/input/custom_event_trigger_listener.h"
#include "game/restaurant/simulation/actors/player_states.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk {

void Player::Describe(Fields& f) {
    f("bubble_pos", bubble_pos);
    f("guest_pos", guest_pos);
    f("click_box", click_box);
    f("paritcle_pos", paritcle_pos);
    f("paritcle_pos_new", paritcle_pos_new);
}

void Player::OnCreate() {
    playerController = node->Get<PlayerController>();
    playerController->Player(this);
    RegisterPlayerStates(playerGameStateMachine, *this);
    SwitchState(PlayerState::Idle);
    const auto noteState = [this](const IState* previous, const IState& next) {
        // The previous state is null after a stop. If an actor in EatFood is stopped and then
        // enters Runing, currentstate still says EatFood.
        if (previous) currentstate = next.GetStateID();
    };
    playerGameStateMachine.BetweenSwitchStateCallBack = {this, noteState};
    OnCompleteWalkCallback.Add(this, [this](Ref<Node> clicked, Ref<Node> end, bool) { OnCompleteWalk(clicked, end); });
    _customEventTriggerListener = CustomEventTriggerListener::Get(click_box);
    if (_customEventTriggerListener) _customEventTriggerListener->OnClick.Add(this, [this] { OnClickPlayer(); });
}

void Player::OnUpdate() {
    if (mTray) ShowTrayWhileLoaded();
    playerGameStateMachine.OnUpdate();
    // The tick is the step of physics too.
    playerGameStateMachine.OnFixedUpdate();
}

void Player::OnLateUpdate() {
    // The actor leans, but its shadow stays on the floor.
    if (shadow) shadow->SetRotation(Euler(0, 0, 0));
    playerGameStateMachine.OnLateUpdate();
}

void Player::AddFood2List(const Foods& foods) {
    _mFoodList.insert(_mFoodList.end(), foods.begin(), foods.end());
    _mBillFoodList.insert(_mBillFoodList.end(), foods.begin(), foods.end());
}

void Player::RemoveFood(FoodTypeName food) {
    // Takes off one portion: of two buns, one is left. The bill keeps both, and a food that is not
    // on the list is ignored.
    const auto found = std::ranges::find(_mFoodList, food);
    if (found != _mFoodList.end()) _mFoodList.erase(found);
}

void Player::FinishMeal() {
    TraceMeal(",PlayAnimation:aniEat  end");
    // Only the leader leaves dishes, so a party of two dirties its table once.
    if (IsShowGuestBubble) {
        TraceMeal(",GetTablePlayerInRegionPos");
        mPlayerInRegion = ChefDataManager::Instance->GetTablePlayerInRegionPos(this);
        TraceMeal(fmt::format(",GetTablePlayerInRegionPos:{}", EnumName(mPlayerInRegion)));
        TraceMeal(",AddDirty2Table");
        ChefDataManager::Instance->AddDirty2Table(mPlayerInRegion);
        TraceMeal(",AddDirty2Table end");
    }
    // Set before the event, so that its handlers find the guest ready to pay.
    mGuestStatus = GuestStatus::CheckOut;
    TraceMeal(",mGuestStatus:CheckOut");
    OnEatFood.Raise();
}

void Player::TraceMeal(std::string_view step) const { Log::Error("{}{}", EnumName(_PlayerId()), step); }

LK_COMPONENT(Player);

}  // namespace lk
