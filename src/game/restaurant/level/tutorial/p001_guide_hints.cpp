/*
 * Steps the tutorial through its hints and judges the taps that answer them. GoTo records a step
 * in the page's hint, and if the plan has a lesson for it, ShowHint draws the hint and moves the
 * phase on to the step that awaits the tap. IsTapAccepted checks what was hit against that lesson,
 * and OnAcceptedTap clears the hint and then sends the shopkeeper, calls the guest's handler or
 * goes on to the next step.
 */
#include "engine/physics/collider.h"
#include "game/frame/input/pointer.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/level/tutorial/p001_guide.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/views/white_light_manager.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

using enum HintStep;

void P001Guide::GoTo(HintStep step) {
    // Set before ShowHint, which replaces it with the lesson's next step; a step without a lesson
    // stays as the phase.
    mPage->mHint->mHintStep = step;
    WhiteLightManager::Instance()->ResetAllObjectToInitStatus();
    if (step == HintTeaCupPre) return GoTo(HintTeaCup);
    if (step == BunFastBurnt) return OfferNoFailCard();
    if (step == HintTeaCup || step == HintBun01) ChefUI::Instance->Show();

    if (const LessonStep* shown = LessonStep::ShownAt(step)) ShowHint(*shown);
}

void P001Guide::GoToAfter(float seconds, HintStep step) {
    After(seconds, {this, [this, step] { GoTo(step); }});
}

void P001Guide::ShowHint(const LessonStep& step) {
    ReportLesson(LessonState::Shown, step.lesson);
    mPage->mHint->mHintStep = step.Next();

    // The card is part of the UI and its position is used as it is; the other targets stand in the
    // level and are projected to the UI.
    const Vec3 anchor = step.target == HintTarget::NoFailCard
                            ? ChefUI::Instance->GetCardButton(PropCardType::NoFail)->Position()
                            : GameUtil::Vector3DToUI(TapObjectOf(step.target)->Position());
    // With a screen factor of 1.2, an offset of 100 becomes 120.
    const auto beside = [&](Vec2 offset) { return anchor + Vec3(offset * ScreenFactor(), 0); };
    Vec2 boxOffset = step.boxOffset;
    if (step.tabletBoxX && GameUtil::IsIpad()) boxOffset.x = *step.tabletBoxX;

    mPage->mHint->Refresh(beside(boxOffset), step.textKey, step.boxScale, beside(step.handOffset), step.showsHand);
    mPage->mHint->RefreshHintHand(step.hand.degrees, step.hand.scale);
}

bool P001Guide::IsTapAccepted(HintStep step, Vec2 screenPoint) const {
    // This step takes a tap anywhere, even one that hits no collider.
    if (step == ClickBleed) return true;
    const LessonStep* waiting = LessonStep::WaitingAt(step);
    const Ref<Collider> hit = P001::GetClickCollider(screenPoint);
    return waiting && hit && std::ranges::count(waiting->accepted, hit->node->name) > 0;
}

void P001Guide::OnAcceptedTap(const LessonStep& step) {
    const HintStep click = step.Next();
    WhiteLightManager::Instance()->ResetAllObjectToInitStatus();
    ReportLesson(LessonState::Done, step.lesson);
    if (click != ClickTeaWater) Common::PlaySoundEffect("Common:010");
    mPage->mHint->Hide();

    // A shopkeeper who is there already arrives at once, so a step that her arrival must see is set before she is
    // sent, and one that must outlast it afterwards.
    switch (click) {
        case ClickBleed: return GoTo(HintSugar);
        case ClickSugar: ChefUI::Instance->Show(); return SendShopkeeperTo(step.target);
        // The phase changes first, as the guest's handler is called at once; the sugar's case
        // below sets no phase here.
        case ClickBunGiveToGuest: GoTo(EnterGuestEatFood); [[fallthrough]];
        case ClickSugarGiveToGuest: return Guest()->OnClickPlayerCallback(Guest());
        case ClickCheckOutSugar: return FinishFirstGuest();
        case ClickGoodBun: SendShopkeeperTo(step.target); return GoTo(HintBunGiveToGuest);
        case ClickBurntBun: SendShopkeeperTo(step.target); return GoTo(HintBun01);
        case ClickCheckOutBun: GoTo(CompleteBunGuest); return SendShopkeeperTo(step.target);
        case ClickClearTable: GoTo(CompleteClearTable); return SendShopkeeperTo(step.target);
        default: return SendShopkeeperTo(step.target);
    }
}

void P001Guide::FlashTarget(HintStep step, float seconds) const {
    const LessonStep* waiting = LessonStep::WaitingAt(step);
    if (!waiting || waiting->target == HintTarget::NoFailCard) return;
    if (waiting->target == HintTarget::Guest) {
        // Every guest lights up, not only the leader of the party.
        for (const Ref<Player> guest : PlayerManager::Instance->GetAllGuestPlayers()) guest->ShowWhiteLight(seconds);
    } else {
        // The enumerator's own name is the key given to the manager, so renaming one changes which
        // object is asked to flash.
        WhiteLightManager::Instance()->ShowWhiteLight(std::string(EnumName(waiting->target)).c_str(), seconds);
    }
}

}  // namespace lk
