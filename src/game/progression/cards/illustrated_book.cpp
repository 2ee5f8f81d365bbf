/*
 * Shows the card table as a popup with a recycling list and reports its opening, its enlarged
 * cards and its closing as steps of one analytics event. Showing first settles how the player gets
 * out, then lets the base class show the popup, fills the list and starts the preview scroll.
 * Hiding runs the caller's callback, reports the exit and turns the HUD counters on.
 */
#include "game/progression/cards/illustrated_book.h"

#include "engine/ui/recycling_list.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/progression/rewards.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk {

LK_COMPONENT(IllustratedBook);

void IllustratedBook::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("scrollRect", scrollRect);
    f("close", close);
}

namespace {

enum class BookStep { Opened, CardViewed, Closed };

}  // namespace

void IllustratedBook::SendEnterEvent() {
    FerrowickHelper::Instance()->Track(IllustratedBookDataEvent, static_cast<int>(BookStep::Opened));
}

void IllustratedBook::SendExitEvent() {
    FerrowickHelper::Instance()->Track(IllustratedBookDataEvent, static_cast<int>(BookStep::Closed));
}

void IllustratedBook::SendCheckCardEvent(const std::string& key) {
    FerrowickHelper::Instance()->Track(IllustratedBookDataEvent, static_cast<int>(BookStep::CardViewed), key);
}

void IllustratedBook::OnBeginShow() {
    SendEnterEvent();
    // On the home page the close node and the counters give way to the home exit. A book opened
    // from the card draw, or on another page, gets the "back" button instead.
    useHomeExit = PBase::s_curRunGameNumber == PageNumber::P000 && reason != kFromCardDraw;
    close->SetActive(!useHomeExit);
    if (useHomeExit) {
        CommonUI::Instance->SetCountersActive(false);
    } else {
        BindCloseButton("back");
    }
    PopupWindowBase::OnBeginShow();
    Rewards::PlayEffect("Main/photobgp", node, {SortingLayer::PopupUI1, 15});
    Common::PlaySoundEffect("Common:popup");

    // The count goes in before the refill, so that the cells are laid out for the whole table.
    scrollRect->totalCount = static_cast<int>(CardConfigByte::Rows().size());
    scrollRect->RefillCells();
    Start(PreView());
}

void IllustratedBook::OnBeginHide() {
    closeCallback();
    SendExitEvent();
    CommonUI::Instance->SetCountersActive(true);
    Common::PlaySoundEffect("Common:close");
}

Routine IllustratedBook::PreView() {
    if (!Rewards::TakeFirstTime("illustratedBookIsPreview")) co_return;
    // Touch stays off for the pause and both scrolls, about 0.25 + 0.7 + 0.7 = 1.65 seconds, so
    // that a drag can't work against them.
    PBase::SetSceneTouchEnable(false);
    co_await Seconds(0.25f);
    co_await Rewards::ScrollDown(scrollRect, 1, 0.7f);
    co_await Rewards::ScrollDown(scrollRect, 0, 0.7f);
    PBase::SetSceneTouchEnable(true);
}

}  // namespace lk
