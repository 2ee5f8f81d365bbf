/*
 * Turns the two answers into callbacks: each button is tracked, the popup hides at once, and then
 * the page is told.
 */
#include "game/restaurant/level/popups/leave_tip.h"

#include "engine/scene/fields.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"

namespace lk {

LK_COMPONENT(LeaveTip);

void LeaveTip::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("noBtn", noBtn);
    f("yesBtn", yesBtn);
    f("adsBtn", adsBtn);
}

void LeaveTip::OnCreate() {
    // The home button's sorting is lowered while the question is open; Stay puts it back before
    // calling onCloseClick.
    CommonUI::Instance->SetHomeSorting(SortingLayer::Default);
    BindButton(noBtn, {this, &LeaveTip::Stay});
    BindButton(yesBtn, {this, &LeaveTip::Leave});
}

void LeaveTip::Stay() {
    CommonUI::Instance->homeButton->SetActive(true);
    GameEvents::TrackClickButton(GameEvents::Button::LeaveNo);
    Hide(0, false);
    CommonUI::Instance->RestoreHomeSorting();
    onCloseClick();
}

void LeaveTip::Leave() {
    GameEvents::TrackClickButton(GameEvents::Button::LeaveYes);
    Hide(0, false);
    onYesClick();
}

}  // namespace lk
