// The home page's side of the daily bonus: the module shows the panel, and the page gives what is claimed.

#include "engine/render/camera.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_data_manager.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/home/daily_gifts.h"
#include "game/progression/home/main.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "modules/dailybonus/daily_bonus_manager.h"

namespace lk {

using GameEvents::DailyBonusStep;

namespace {

constexpr int kBoxCoins = 30;
// The panel wants the coins of every opening that there may be.
constexpr int kBoxOpenings = 99999;
// Follows the gift list, so a longer list moves the box day along with it.
constexpr int kDayCount = static_cast<int>(kDailyGifts.size());

void TrackClaim(int day, bool byVideo) {
    // Days count from 0 in the code and from 1 in the event: the first day is sent as 1. The box
    // passes kDayCount, 5, and is sent as 6.
    GameEvents::TrackDailyBonus(byVideo ? DailyBonusStep::ClaimedByVideo : DailyBonusStep::Claimed, day + 1);
}

void StartVideo(int isForBox) {
    FKUtils::s_FKGetFreeSource = isForBox ? FKGetFreeAdsSource::DoubleHeartDialyDay : FKGetFreeAdsSource::AgainDailyDay;
    GameEvents::TrackDailyBonus(DailyBonusStep::VideoStarted);
}

}  // namespace

Routine Main::ShowDailyBonus() {
    // The flag belongs to one opening of the panel. Left over from an earlier one, it would double
    // the box's coins and keep a refusal from being reported.
    isClickMoreItem = false;
    dailyBonusMainScript = DailyBonusManager::Show({
        .itemIcons = itemIcons,
        .boxGiftIcons = boxGiftIcons,
        .coins = std::vector(kBoxOpenings, kBoxCoins),
        .layerName = SortingLayer::PopupUI3,
        .charCallback = {this, &Main::LendCharacter},
        .isLandscape = false,
        .panelCamera = Camera::Main(),
        .itemIconFitScale = 1.2f,
        .giftItemIconFitScale = 1.8f,
        .boxThanksBtnDelayShowTime = 1,
        .thanksBtnDelayShowTime = 1,
    });
    // A local reference, so that the check after the wait is about this very panel, which may be
    // gone a frame later.
    const Ref<DailyBonusMainScript> panel = dailyBonusMainScript;
    if (!panel) co_return;

    GameEvents::TrackDailyBonus(DailyBonusStep::Shown);
    GameUtil::OnQVPopupOpen();
    panel->OnStartPlayGetFreeRewardVideo = StartVideo;
    panel->OnSaveGiftClaimed = {this, &Main::Claim};
    for (const char* window : {"dayPanel", "giftPanel", "boxPanel"}) PopupFit::Fit(panel->node->Find(window));
    co_await NextFrame();
    if (!panel) co_return;
    GameUtil::Show("bg", panel->node);
    panel->OnDailyPanelClose = {this, &Main::CloseDailyBonus};
}

void Main::LendCharacter(Ref<Node> anchor) {
    // The character is lent while fewer than five days are signed, at counts 0 to 4. From 5 on,
    // the panel goes without it.
    if (VNDataManager::GetSignDays() >= kDayCount) return;
    // The page's own node is moved under the panel's anchor, not copied, so position and scale are
    // set anew for that parent.
    dailyShow->SetParent(anchor);
    dailyShow->SetLocalPosition({91, 107, 0});
    dailyShow->SetLocalScale(2);
    dailyShow->SetActive(false);
    // The node is captured by itself, so the delayed call doesn't reach through the page.
    After(1, {dailyShow, [character = dailyShow] { character->SetActive(true); }});
}

void Main::Claim(int index, ClaimFrom from) {
    using enum ClaimFrom;
    const bool byVideo = from == DayMore || from == BoxMore;
    // Once set, it stays set until the panel is next shown. It has to be set before ClaimBox runs,
    // which reads it to choose the sum.
    isClickMoreItem |= byVideo;
    VNDataManager::AddSignDays();
    from == Day || from == DayMore ? ClaimDayGift(index, byVideo) : ClaimBox(byVideo);
}

void Main::ClaimDayGift(int day, bool byVideo) {
    TrackClaim(day, byVideo);
    // Days 0 to 4 are valid, and day 4 gives "dress_4". Any other index makes at() throw instead
    // of reading past the array.
    Rewards::GiveItem(kDailyGifts.at(day), FKUtils::UnlockItemType::DailtBonus);
    // Saved with each gift, without waiting for the panel to close.
    PrefStoreEx::Save();
    Common::PlaySoundEffect("Common:016");
    Common::PlaySoundEffect("Common:020");
}

void Main::ClaimBox(bool byVideo) {
    TrackClaim(kDayCount, byVideo);
    // A box won by video gives 2 × 30 = 60 coins, and so does one opened after an earlier video in
    // the same panel. Without a video it gives 30.
    const int coins = isClickMoreItem ? 2 * kBoxCoins : kBoxCoins;
    CommonUI::Instance->AddCoin(coins);
    Common::PlaySoundEffect("Common:021");
    FKUtils::TrackAddCoin(FKUtils::GetCoinType::DailyBonus, coins);
}

void Main::CloseDailyBonus() {
    // Declined means that no video was used in this opening; a plain claim may well have been
    // made.
    if (!isClickMoreItem) GameEvents::TrackDailyBonus(DailyBonusStep::Declined);
    GameUtil::OnQVPopupClose();
}

}  // namespace lk
