// The tutorial, which takes the place of the guest flow at the start of the first level. After a welcome, one guest
// buys a sweet and then two order tea and a bun. Each tap that a hint asks for does what it would do in a level.
#pragma once

#include "game/restaurant/level/tutorial/hint.h"
#include "game/restaurant/level/tutorial/lesson_plan.h"
#include "game/restaurant/simulation/record/pos_base.h"

namespace lk {

// clang-format off
enum class NewGuideStep {
    NewGuideStory = 1, NewGuideStorying, NewGuideStoryEnd,
    EnterGuest01, GuestIng01, EndGuest01,
    EnterGuest02, GuestIng02, EndGuest02,
};
// clang-format on

class P001;

class P001Guide : public Component {
public:
    // From the moment at which the first guest pays.
    static bool IsComplete();

    // For `page`, which holds the phase and the hint. The guests come and go by `doors`. `onFinished` is called as
    // the rest of the level begins.
    void InitNewGuide(Ref<P001> page, Places doors, Action onFinished);
    // One cycle of the level's loop.
    Routine NewGuide();
    // The guest of the present lesson pays.
    void GuestChecktOut();

private:
    // Hints and taps (p001_guide_hints.cpp)

    void GoTo(HintStep step);
    void GoToAfter(float seconds, HintStep step);
    void ShowHint(const LessonStep& step);
    bool IsTapAccepted(HintStep step, Vec2 screenPoint) const;
    static bool IsFirstBun();
    void OnAcceptedTap(const LessonStep& step);
    void FlashTarget(HintStep step, float seconds) const;

    // The story (p001_guide.cpp)

    // The guest of the present lesson, who leads its party.
    static Ref<Player> Guest();
    static Ref<Node> TapObjectOf(HintTarget target);
    static void SendShopkeeperTo(HintTarget target);

    Ref<Node> NextDoor();
    void FollowGuest();
    void OnGuestArrived(ToDestinationState reason);
    void OnGuestHasEaten();
    void OnShopkeeperArrived(Ref<Node> tapped);
    void OnShopkeeperAtStation(Ref<Node> station);
    Routine DeliverSugar();

    void OnBunReady();
    void OnBunBurnt();
    void OfferNoFailCard();
    void OnNoFailCardTapped();

    void FinishFirstGuest();
    void Finish();

    Ref<P001> mPage;
    Places mDoors;
    Action mOnFinished;
};

}  // namespace lk
