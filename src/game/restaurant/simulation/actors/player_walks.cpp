// Walk requests, what an actor does on arrival, and taps on it.

#include "engine/core/log.h"
#include "game/frame/input/custom_event_trigger_listener.h"
#include "game/frame/sound/common_sound.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

// Has three outcomes. A new end starts a walk; the present end, once reached, counts as a fresh
// arrival without a step; the present end, still being walked to, changes nothing. So a second tap
// on the station where she already stands works it again.
void Player::StartWalk(Ref<Node> start, Ref<Node> end, ToDestinationState reason) {
    const bool isNewEnd = end != playerController->EndPos;
    // A second request for the walk under way is dropped with its reason; whoever must not lose its reason that way
    // writes it itself.
    if (isNewEnd || HasArrived()) mToDestinationState = reason;

    if (isNewEnd) {
        // An actor redirected in mid-walk is already in Runing, so that state is ended before it
        // is entered again with the new nodes.
        playerGameStateMachine.StopState();
        SwitchState(PlayerState::Runing, {start, end});
    } else if (HasArrived()) {
        // The reason was stored above, so the listeners already see the new one.
        OnCompleteWalkCallback.Raise(ClickFoodPos, end, true);
    }
}

// Puts the actor into a plain state first, with touch on, the single bubble and Idle, and then
// lets the reason for the walk change what it needs. Reasons that only break leave the actor idle.
void Player::OnCompleteWalk(Ref<Node> clicked, Ref<Node> end) {
    SetTouchEnable(true);
    mBubbleType = BubbleType::CommonGuest1;
    RefreshBubbleRefPos(bubble_pos);
    // Has to come before the switch: entering Idle plays the idle animation, which would otherwise
    // replace the one started for the reason.
    SwitchState(PlayerState::Idle);

    using enum ToDestinationState;
    switch (mToDestinationState) {
        case EnterManagerIdle:
        case EnterManagerEndStory:
        case EndLeave: break;
        case EnterManagerToFood: SwitchState(PlayerState::DoFood, {clicked, end}); break;
        case EnterManagerCheckOut:
            // Only the gesture is made here. The money is taken by
            // GuestManager::CheckCheckOutRegion, which looks for this same reason on a shopkeeper
            // who has arrived.
            if (GuestManager::IsHaveCheckOutGuest()) PlayAnimation(AnimationName::aniBill);
            break;
        case EnterManagerTakeOutFood: ArriveAtTakeOut(); break;
        case EnterManagerTable01: ArriveAtTable(PlayerInRegion::Table01); break;
        case EnterManagerTable02: ArriveAtTable(PlayerInRegion::Table02); break;
        case EnterGuestWait: SwitchState(PlayerState::WaitEmptyPos); break;
        case EnterGuestCheckOut: SwitchState(PlayerState::CheckOut); break;
        case EnterGuestTakeOutFood: SitDown(ChefDataManager::Instance->GetCheckOutBubblePos(this)); break;
        case EnterGuestHallFood: SitDown(ChefDataManager::Instance->GetTableBubblePos(this)); break;
        case EnterGuestStory:
            mBubbleType = BubbleType::Story;
            PlayAnimation(AnimationName::aniIdle, true);
            break;
        case EnterGuestEatFood: SwitchState(PlayerState::EatFood); break;
        case StartLeave: ReachExit(); break;
    }
}

void Player::SitDown(Ref<Node> wideBubbleAnchor) {
    HideBubble();
    // One dish keeps the bubble type and anchor that OnCompleteWalk has just set; two or more take
    // the wide ones.
    if (_mFoodList.size() >= 2) {
        mBubbleType = BubbleType::CommonTable2;
        RefreshBubbleRefPos(wideBubbleAnchor);
    }
    // Comes last because entering SeatDown shows the bubble, whose type and anchor must be settled
    // by then.
    SwitchState(PlayerState::SeatDown);
}

void Player::ArriveAtTakeOut() {
    const GuestManager::TrayCheck tray = GuestManager::IsHaveFoodInCheckOut();
    // Nothing is played when the tray holds something that is wanted. Otherwise she shakes her
    // head, and the tapped guest joins in only if it is among the unserved.
    if (tray.hasFood) return;
    PlayAnimation(AnimationName::aniHeadShake);
    if (std::ranges::count(tray.unserved, ClickPlayer) > 0) ClickPlayer->ShakeHead();
}

void Player::ArriveAtTable(PlayerInRegion table) {
    // Cleaning uses up the visit: the return skips the tray check, so nobody shakes a head at a
    // shopkeeper who came to clean.
    if (ChefDataManager::Instance->IsTableDirty(table)) {
        Common::PlaySoundEffect("P001:006");
        ChefDataManager::Instance->HideDirtyWarn(table);
        ChefDataManager::Instance->ClearTableDirty(table);
        PlayAnimation(AnimationName::aniClean);
        return;
    }
    const GuestManager::TrayCheck tray = GuestManager::IsHaveFoodInTable(table);
    if (tray.hasFood) return;
    PlayAnimation(AnimationName::aniHeadShake);
    for (const Ref<Player> guest : tray.unserved) guest->ShakeHead();
}

void Player::ShakeHead() {
    // A guest who is eating is left alone, since the end of its animation is what carries the meal
    // on to FinishMeal.
    if (currentstate == PlayerState::EatFood) return;
    PlayAnimationAndIdle(AnimationName::aniHeadShake,
                         IsBleedToPercent20() ? AnimationName::aniAngry01 : AnimationName::aniIdle);
}

void Player::ReachExit() {
    // A guest that is still registered is not destroyed here; that is left to
    // PlayerManager::RemoveEndLeaveGuest, which CheckGameEnd calls.
    mToDestinationState = ToDestinationState::EndLeave;
    // The registry removes only those whom it still knows; a guide guest that the tutorial forgot, and that reaches the
    // door after it, would otherwise stand there for good.
    if (PlayerManager::Instance->GetPlayer(_PlayerId()).Get() != this) node->Destroy();
}

void Player::SetTouchEnable(bool enable) {
    // Without a listener the call does nothing.
    if (_customEventTriggerListener) _customEventTriggerListener->SetEnabled(enable);
}

void Player::OnClickPlayer() {
    Log::Error("{}", EnumName(currentstate));
    // Taps count only for an actor that stands still and is not in the middle of paying.
    if (!HasArrived() || mGuestStatus == GuestStatus::CheckOuting) return;
    if (GuestManager::IsPauseGame() || GuestManager::IsNewGuide()) return;

    Common::PlaySoundEffect("Common:010");
    // The whole party lights up, but the callback below gets only the member that was tapped.
    for (const Ref<Player> member : PlayerManager::Instance->GetParty(this)) {
        member->ShowWhiteLight(WhiteLightManager::kTapSeconds);
    }
    OnClickPlayerCallback(this);
}

void Player::FoodNearToBurnt(FoodTypeName food) {
    const ChefToPosName spot = ChefDataManager::Instance->GetChefPosName(playerController->EndPos);
    // She reacts only while standing at the station that makes this food. A spot that makes
    // nothing gives an empty optional, which equals no food.
    if (HasArrived() && Kitchen::FoodMadeAt(spot) == food) PlayAnimation(AnimationName::aniAnxious);
}

}  // namespace lk
