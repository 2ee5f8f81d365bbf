// A guest's two bubbles, narrow and wide, which also hold its patience.

#include "game/frame/util/tween_effects.h"
#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/views/effects.h"

namespace lk {

// Makes both bubbles hidden, so that ShowBubble has only to place and open one. They are shown
// over the head until RefreshBubbleRefPos gives another anchor.
Routine Player::LoadBubble() {
    mGuestBubble1 = MakeBubble("UI/P001_Chef/UI/Guest_pao.blueprint");
    Guest_pao1 = mGuestBubble1->node;
    bubblePos1InitRotation = Guest_pao1->LocalRotation();
    mGuestBubble2 = MakeBubble("UI/P001_Chef/UI/Guest_pao2.blueprint");
    Guest_pao2 = mGuestBubble2->node;
    bubblePos2InitRotation = Guest_pao2->LocalRotation();
    mBubbleRefPos = bubble_pos;
    co_await NextFrame();
}

Ref<GuestBubble> Player::MakeBubble(const std::string& blueprint) {
    const Ref<GuestBubble> bubble = CreateInPlaceOf(blueprint, bubble_pos)->Get<GuestBubble>();
    bubble->Init(this);
    // A tap on the bubble counts as a tap on the guest.
    bubble->ClickBubbleCallBack.Add(this, &Player::OnClickPlayer);
    bubble->BleedToPercent20Callback.Add(this, &Player::BleedToPercent20);
    // ShownBubbles goes by this flag, so a new bubble counts as hidden.
    bubble->node->SetActive(false);
    return bubble;
}

// Narrow before wide. The list is empty before LoadBubble has run, so loops over it then do
// nothing.
std::vector<Ref<GuestBubble>> Player::ShownBubbles() const {
    std::vector<Ref<GuestBubble>> shown;
    for (const Ref<GuestBubble> bubble : {mGuestBubble1, mGuestBubble2}) {
        if (bubble && bubble->node->IsActiveSelf()) shown.push_back(bubble);
    }
    return shown;
}

void Player::ShowBubble(BubbleContentType content, float delay, Action onShown) {
    const Ref<GuestBubble> bubble = mBubbleType == BubbleType::CommonGuest1 ? mGuestBubble1 : mGuestBubble2;
    // Shows nothing, and does not call onShown, for a follower, a story guest or an actor without
    // bubbles, so no step that they need may hang on onShown.
    if (!bubble || !IsShowGuestBubble || mBubbleType == BubbleType::Story) return;
    bubble->node->SetLocalScale(mBubbleRefPos->LocalScale());
    bubble->node->SetPosition(mBubbleRefPos->Position());
    // The bubble hangs in the actor's tilted overlay, so taking the actor's own angles off its first ones would leave
    // it askew: leaning on a seat that faces the camera, rolled over on one that faces across. It faces the camera.
    bubble->node->SetRotation(ChefDataManager::FacingCamera());
    bubble->ShowBubble(content, delay, onShown);
}

void Player::HideBubble(float delay, Action onHidden) {
    const auto shown = ShownBubbles();
    // With nothing to hide, onHidden still comes after the delay, so a caller can wait for it
    // either way.
    if (shown.empty() && onHidden) GameUtil::DelayCall(delay, onHidden);
    for (const Ref<GuestBubble> bubble : shown) bubble->HideBubble(delay, onHidden);
}

Ref<GuestBubble> Player::GetBubbleTessel() const {
    const auto shown = ShownBubbles();
    // With none shown this still gives the wide bubble, so the getters below test IsHideBubble
    // first.
    return shown.empty() ? mGuestBubble2 : shown.front();
}

bool Player::IsHideBubble() const { return ShownBubbles().empty(); }

Ref<Node> Player::GetBubbleCenter() const { return IsHideBubble() ? nullptr : GetBubbleTessel()->GetBubbleCenter(); }

// Without a bubble both this and GetMaxBleed give 999, so such an actor counts as having all its
// patience left: 999 of 999.
float Player::GetBleed() const { return IsHideBubble() ? kEndlessBleed : GetBubbleTessel()->GetBleed(); }

float Player::GetMaxBleed() const { return IsHideBubble() ? kEndlessBleed : GetBubbleTessel()->GetMaxBleed(); }

bool Player::IsBleedToPercent20() const { return !IsHideBubble() && GetBubbleTessel()->IsBleedToLowPercent20(); }

void Player::PauseBleed() {
    for (const Ref<GuestBubble> bubble : ShownBubbles()) bubble->PauseBleed();
}

void Player::ResumeBleed() {
    for (const Ref<GuestBubble> bubble : ShownBubbles()) bubble->ResumeBleed();
}

void Player::ResetBleed() {
    for (const Ref<GuestBubble> bubble : ShownBubbles()) {
        // Ends the angry loop that BleedToPercent20 began.
        PlayAnimation(AnimationName::aniIdle, true);
        bubble->ResetBleed(false);
    }
}

void Player::HideBleed() {
    // Stands outside the loop, so a guest with no bubble shows its anger too.
    PlayAngryParticles();
    for (const Ref<GuestBubble> bubble : ShownBubbles()) {
        if (bubble == mGuestBubble2) PlayIdle();
        bubble->HideBleed();
    }
}

}  // namespace lk
