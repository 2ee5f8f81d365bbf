// One actor of a level: the shopkeeper or a guest. Whatever an actor does starts with a walk, whose reason decides
// what happens on arrival; a walk to where it already stands arrives at once.
#pragma once

#include "engine/core/event.h"
#include "game/frame/animation/animation_name.h"
#include "game/restaurant/simulation/actors/game_state_machine.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/walking/player_controller.h"

namespace lk {

class Animator;
class AnimatorController;
class CustomEventTriggerListener;
class GuestBubble;
class Model;

// Which bubble a guest uses: the narrow one, the wide one (over the guest or over the table), or none.
enum class BubbleType { CommonGuest1, CommonGuest2, CommonTable2, Story };

class Player : public Component {
public:
    // The patience of someone who shows no bubble.
    static constexpr float kEndlessBleed = 999;
    // Where a guest's body takes its colours.
    static constexpr std::string_view BaseMap = "_BaseMap";

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    // The registry names the actor as it adds it.
    PlayerId _PlayerId() const { return _playerId; }
    void _PlayerId(PlayerId id) { _playerId = id; }
    bool IsManager() const { return _playerId == PlayerId::Manager; }
    bool IsVip() const { return lk::IsVip(_playerId); }
    bool SwitchState(PlayerState id, const StateParams& params = {}) {
        return playerGameStateMachine.SwitchState(id, params);
    }

    // The body (player_body.cpp)

    Routine LoadGuest();
    Routine LoadManager();
    // Swaps the tray's model if the tray has been upgraded.
    void RefreshTray();

    // A looping animation never calls back.
    void PlayAnimation(AnimationName name, bool isLoop = false, Action onEnd = {}, int layer = 0);
    void PlayIdle();
    void PlayWalk();
    void PlayAnimationAndIdle(AnimationName name, AnimationName idle);
    void BleedToPercent20() { PlayAnimation(AnimationName::aniAngry01, true); }
    void PlayAngryParticles() { PlayEmotion("angry"); }
    void PlayHappyParticles() { PlayEmotion("happy"); }
    void RemoveParticles();
    void PlayDressParticle();
    void ShowWhiteLight(float seconds);
    void RemoveWhiteLight();

    // Bubbles, and patience, which is called bleed and counted in seconds (player_bubbles.cpp)

    Routine LoadBubble();
    void ShowBubble(BubbleContentType content, float delay = 0, Action onShown = {});
    void HideBubble(float delay = 0, Action onHidden = {});
    // The bubble that is shown, or else the wide one.
    Ref<GuestBubble> GetBubbleTessel() const;
    // The tap area of the bubble that is shown; empty when none is.
    Ref<Node> GetBubbleCenter() const;
    bool IsHideBubble() const;
    // Where the next bubble is shown.
    void RefreshBubbleRefPos(Ref<Node> anchor) { mBubbleRefPos = anchor; }
    Ref<Node> GetBubble() const { return bubble_pos; }
    Vec3 GetAddMoneyPos() const { return bubble_pos->Position(); }

    void PauseBleed();
    void ResumeBleed();
    void ResetBleed();
    void HideBleed();
    float GetBleed() const;
    float GetMaxBleed() const;
    // Less than a fifth is left.
    bool IsBleedToPercent20() const;

    // The order

    void AddFood2List(const Foods& foods);
    void AddFood2List(FoodTypeName food) { AddFood2List(Foods{food}); }
    const Foods& GetFoodList() const { return _mFoodList; }
    const Foods& GetBillFoodList() const { return _mBillFoodList; }
    void RemoveFood(FoodTypeName food);
    void ClearAllFood() { _mFoodList.clear(); }
    void ClearBillFood() { _mBillFoodList.clear(); }

    // Walks and taps (player_walks.cpp)

    void StartWalk(Ref<Node> start, Ref<Node> end, ToDestinationState reason);
    // From where it stands.
    void WalkTo(Ref<Node> end, ToDestinationState reason) { StartWalk(node, end, reason); }
    // Acts on a new reason at the end of its last walk.
    void ArriveAgain(ToDestinationState reason) { WalkTo(playerController->EndPos, reason); }
    bool HasArrived() const { return playerController->mIsCompleteWalk; }
    ToDestinationState GetToDestinationState() const { return mToDestinationState; }
    void SetTouchEnable(bool enable);
    void OnClickPlayer();
    // The shopkeeper frets if she stands at that station.
    void FoodNearToBurnt(FoodTypeName food);

    // Raised on arrival with ClickFoodPos, the walk's end, and whether the actor stood there already. The actor's own
    // handler runs first.
    Event<Ref<Node>, Ref<Node>, bool> OnCompleteWalkCallback;
    Event<> OnEatFood;
    Callback<Ref<Player>> OnClickPlayerCallback;
    Action OnBubbleBleed2ZeroCallback;

    Ref<PlayerController> playerController;
    // Above the head.
    Ref<Node> bubble_pos;
    ToDestinationState mToDestinationState = ToDestinationState::EnterGuestWait;
    // The state last entered; during a walk, the one before it.
    PlayerState currentstate = PlayerState::Idle;

    // What was tapped to send the shopkeeper on her last walk: a station, table or counter, or else a guest.
    Ref<Node> ClickFoodPos;
    Ref<Player> ClickPlayer;

    int GuestIndex = 0;
    GuestStatus mGuestStatus = GuestStatus::None;
    // Still to be served, and to be paid for.
    Foods _mFoodList;
    Foods _mBillFoodList;
    // It leads its party.
    bool IsShowGuestBubble = false;
    // Its party has two or more.
    bool IsPaPaPaMain = false;
    // Its story's dialogue has been shown.
    bool IsShowStoryBubble = false;
    // It wants the level's special food, and can only be sent away.
    bool IsSpecialFood = false;
    // It is paying, leaving or has been sent away: the guest flow has finished with it.
    bool IsCompleteGuest = false;
    // The table at which it ate.
    PlayerInRegion mPlayerInRegion = PlayerInRegion::None;
    // When it began to eat, in whole seconds of the wall clock (GameUtil::GetTimeStampL).
    std::int64_t mStartEatFoodTime = 0;

    // Leaves the dishes, and is ready to pay.
    void FinishMeal();
    // One line of the meal's trace, after the actor's id.
    void TraceMeal(std::string_view step) const;

private:
    void OnCompleteWalk(Ref<Node> clicked, Ref<Node> end);
    void SitDown(Ref<Node> wideBubbleAnchor);
    void ArriveAtTakeOut();
    void ArriveAtTable(PlayerInRegion table);
    void ShakeHead();
    void ReachExit();

    void AdoptBody(Ref<Node> body);
    void ShowTrayWhileLoaded();
    void PlayEmotion(std::string_view effect);

    Ref<GuestBubble> MakeBubble(const std::string& blueprint);
    std::vector<Ref<GuestBubble>> ShownBubbles() const;

    PlayerId _playerId = PlayerId::Manager;
    // The body takes this placeholder's place.
    Ref<Node> guest_pos;
    Ref<Node> click_box;
    Ref<CustomEventTriggerListener> _customEventTriggerListener;
    Ref<Node> paritcle_pos;
    Ref<Node> paritcle_pos_new;

    GameStateMachine playerGameStateMachine;
    BubbleType mBubbleType = BubbleType::CommonGuest1;
    Ref<Node> Guest_pao1, Guest_pao2;
    Ref<GuestBubble> mGuestBubble1;
    Ref<GuestBubble> mGuestBubble2;
    // As each bubble was made.
    Quat bubblePos1InitRotation{1, 0, 0, 0};
    Quat bubblePos2InitRotation{1, 0, 0, 0};
    Ref<Node> mBubbleRefPos;

    // The shopkeeper's body.
    Ref<Model> model;
    Ref<AnimatorController> animatorController;
    Ref<Animator> animator;
    Ref<Node> shadow;
    // A guest's mesh, and its name.
    Ref<Node> ChildrenObject;
    std::string ChildrenObjectId;
    Ref<Node> particle;
    Ref<Node> trayParent;
    Ref<Node> mTray;
    // The upgrade level of the tray that she carries.
    int curLevel = -1;
};

}  // namespace lk
