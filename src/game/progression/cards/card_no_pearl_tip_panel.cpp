/*
 * Shows a popup with one button that leads to the main level and one that closes it, and tracks
 * each step. The buttons react only once the opening is complete. Go removes both click handlers,
 * sets the level and changes to P001 half a second later, while Cancel hides the popup. Each step
 * is tracked with the source that PopupSource works out from reson and the current page.
 */
#include "game/progression/cards/card_no_pearl_tip_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/main_data.h"
#include "game/progression/progression_events.h"

namespace lk {

LK_COMPONENT(CardNoPearlTipPanel);

using GameEvents::PopupStep;

void CardNoPearlTipPanel::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("btnGo", btnGo);
    f("btnCancel", btnCancel);
    f("adsBtn", adsBtn);
}

void CardNoPearlTipPanel::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    // A popup may come without adsBtn; where there is one, it is hidden at each opening.
    if (adsBtn) adsBtn->node->SetActive(false);
    GameUtil::PlayBreathAction4(btnGo, 1.2f, 0.3f);
    Track(PopupStep::Shown);
    Common::PlaySoundEffect("Common:popup");
}

void CardNoPearlTipPanel::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    if (PopWindowCanvas()) PopWindowCanvas()->sorting.layer = SortingLayer::PopupUI3;
    GameUtil::AddClickEvent(btnGo, {this, &CardNoPearlTipPanel::Go}, "Common:button", 0);
    GameUtil::AddClickEvent(btnCancel, {this, &CardNoPearlTipPanel::Cancel}, "Common:button", 0);
}

void CardNoPearlTipPanel::OnBeginHide() { Common::PlaySoundEffect("Common:close"); }

void CardNoPearlTipPanel::Cancel() {
    Track(PopupStep::Closed);
    Hide(kCloseDelay, false);
}

void CardNoPearlTipPanel::Go() {
    Answer(PopupStep::Go);
    // This and the level are set before the change of scene is scheduled, so both are in place
    // when P001 loads.
    FKUtils::s_FKLevelStartSource = FKLevelStartSource::ClickNoPearl;
    MainData::instance().LevelLock = MainData::instance().GetMainLevel();
    // Not the popup's own timer: a Go tapped after Cancel still leads there once the popup has gone.
    GameUtil::DelayCall(0.5f, [] { LoadingScene::GotoScene(PageNumber::P001); });
}

// Going is answered once: a second tap does nothing.
void CardNoPearlTipPanel::Answer(PopupStep step) {
    GameUtil::DestroyClickEvent(btnGo);
    GameUtil::DestroyClickEvent(btnCancel);
    Track(step);
}

void CardNoPearlTipPanel::Track(PopupStep step) const {
    GameEvents::TrackPopup(GameEvents::Popup::NoPearl, step, PopupSource());
}

// The Shown step already reads reson, so it has to be set before the popup begins to show. From
// the card pool the source is the same on every page; otherwise P000 to P002 give the current
// game's ID and other pages an empty text.
std::string CardNoPearlTipPanel::PopupSource() const {
    if (reson == kFromCardPool) return GameEvents::kCardDrawSource;
    switch (PBase::s_curRunGameNumber) {
        case PageNumber::P000:
        case PageNumber::P001:
        case PageNumber::P002: return std::to_string(FKUtils::GetCurrentGameIDForClickButton());
    }
    return "";
}

}  // namespace lk
