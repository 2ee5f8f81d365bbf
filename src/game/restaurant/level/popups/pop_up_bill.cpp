/*
 * Shows what the level earned, offers a video for more, and pays. The earnings are read and kept
 * as the popup is created, and the stars are stamped once it has opened. Closing it and finishing
 * the video both go through CloseWindow, which settles stars and payment once and passes the final
 * star count to GuestManager; the owner's callback and the hiding follow four seconds later.
 */
#include "game/restaurant/level/popups/pop_up_bill.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/main_data.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/hud/floating_notes.h"
#include "game/restaurant/level/level_result.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(PopUpBill);

namespace {

constexpr int kAllStars = 3;
// How far a bar's tip rises as it fades.
constexpr float kTipRise = 50;

// Silence for a second, then the fanfare, and two seconds after that the next track. The calls are
// not bound to the popup and capture nothing of it.
void PlayFanfare() {
    Common::StopBackgroundMusic();
    GameUtil::DelayCall(1, [] { Common::PlayBackground("BGM:004"); });
    GameUtil::DelayCall(3, [] { Common::PlayBackground("BGM:002"); });
}

}  // namespace

void PopUpBill::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("textCoin", textCoin);
    f("textPearl", textPearl);
    f("AddCoinNum", AddCoinNum);
    f("successText", successText);
    f("failText", failText);
    f("starList", starList);
    f("showAdsBtn", showAdsBtn);
    f("show3StarAdsBtn", show3StarAdsBtn);
    f("addStartCoinPos", addStartCoinPos);
    f("addStartPearlPos", addStartPearlPos);
    f("money_bar1", money_bar1);
    f("money_bar2", money_bar2);
    f("coin_tip", coin_tip);
    f("pearl_tip", pearl_tip);
    f("Task", Task);
    f("specail_guest_tip", specail_guest_tip);
}

void PopUpBill::OnCreate() {
    addCoin = ChefDataManager::Instance->mCurLevelAddCoin;
    addPearl = ChefDataManager::Instance->mCurLevelPearl;
    textCoin->SetText(std::to_string(addCoin));
    textPearl->SetText(std::to_string(addPearl));
    successText->SetActive(addCoin > 0);
    failText->SetActive(addCoin <= 0);
    // Kept while still unpaid, so that a bill which is never closed leaves a record of what is
    // owed. CloseWindow forgets it as it pays.
    LevelResult::Keep({MainData::instance().LevelLock, ChefUI::Instance->mGetStarCount, addCoin, addPearl});
    ChefDataManager::Instance->mIsEarningsBooked = true;

    BindButton(money_bar1, {this, &PopUpBill::ShowCoinTip}, 1, false);
    BindButton(money_bar2, {this, &PopUpBill::ShowPearlTip}, 1, false);
    BindButton("close", {this, &PopUpBill::SelfClose});
    for (const Ref<Node> offer : {showAdsBtn, show3StarAdsBtn})
        BindButton(offer, {this, &PopUpBill::ClickAds}, 1, false);
    GameUtil::GetQVNative().OnRewardedVideoClose.Add(this, &PopUpBill::OnGetFreeVideoCallback);
}

void PopUpBill::ShowCoinTip() { ReplaceFadingTip(CloneNode, coin_tip, kTipRise); }

void PopUpBill::ShowPearlTip() { ReplaceFadingTip(CloneNode, pearl_tip, kTipRise); }

void PopUpBill::ShowTaskTip(bool show) { Task->SetActive(show); }

void PopUpBill::ShowSpecailGuestTip(bool show) { specail_guest_tip->SetActive(show); }

void PopUpBill::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    starCnt = ChefUI::Instance->mGetStarCount;
    // One offer shows at a time: with three stars the video brings extra coins, with two or fewer
    // it brings the missing stars.
    showAdsBtn->SetActive(starCnt >= kAllStars);
    show3StarAdsBtn->SetActive(starCnt < kAllStars);
    for (const Ref<Node> offer : {showAdsBtn, show3StarAdsBtn}) GameUtil::PlayBreathAction(offer, 1.2f, 0.5f);
    GetFreeAddCoinNum = GuestConfigByte::At(MainData::instance().LevelLock).EndGameAddCoin;
    AddCoinNum->SetText(std::to_string(GetFreeAddCoinNum));
}

void PopUpBill::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    Start(RevealStars());
}

Routine PopUpBill::RevealStars() {
    Common::PlaySoundEffect("Common:013");
    if (starCnt == 0) co_return;
    PlayFanfare();
    co_await NextFrame();
    GameUtil::PlayParticleFromResourceNew("Particles/Partical_Blueprint/P001_Chef/bill_celebrate.blueprint", node, {},
                                          1, SortingLayer::Loading, 0);
    Common::PlaySoundEffect("Common:042");
    co_await NextFrame();
    // The list's length is the count of stars stamped so far, and Show3Star goes by it too. If the
    // video's stars fill the list during a pause here, the loop finds three and stops without
    // stamping any twice.
    while (std::ssize(realStarList) < starCnt) {
        StampNextStar();
        co_await Seconds(0.15f);
    }
}

// The next place is the list's length: with one star stamped, it is starList's entry 1. So
// starList needs a place for each of the three stars.
void PopUpBill::StampNextStar() {
    const Ref<Node> place = starList.at(realStarList.size());
    const Ref<Node> star = GameUtil::InstantiateDump("UI/P001_Chef/UI/star.blueprint", place);
    // Added even if the star could not be created; otherwise the length would stand still and
    // Show3Star would never end.
    realStarList.push_back(star);
    Common::PlaySoundEffect("Common:012");
    if (const Ref<Animator> shine = star ? star->Get<Animator>() : nullptr) shine->Play("star");
}

void PopUpBill::Show3Star() {
    while (std::ssize(realStarList) < kAllStars) StampNextStar();
}

void PopUpBill::ClickAds() {
    if (GameUtil::NetworkAdsCheck()) {
        using enum FKGetFreeAdsSource;
        // The visible button tells which offer is meant, as OnBeginShow leaves just one of them
        // active.
        GameUtil::ShowRewardedVideo(GetFreeKey, showAdsBtn->IsActiveSelf() ? GetCoinFromP001 : Get3StarByGetFree);
    }
    // Called on each tap, even if no video could be started.
    onAdsBtnClick();
}

void PopUpBill::OnGetFreeVideoCallback(const std::string& key, int /*tag*/) {
    // Other popups' videos come through the same event, and a video may close unfinished; neither
    // may pay.
    if (key != GetFreeKey || !GameUtil::GetQVNative().IsRewardItemUnlocked(key)) return;
    CloseWindow(true);
    HideAfterPayment(onPlayAdsSuccess);
}

void PopUpBill::SelfClose() {
    CloseWindow(false);
    HideAfterPayment(onCloseClick);
}

void PopUpBill::CloseWindow(bool videoWatched) {
    // The first close decides. A video that finishes after the player has closed the bill adds
    // neither stars nor coins.
    if (std::exchange(isEnd, true)) return;
    PBase::SetSceneTouchEnable(false);
    // Tells which offer the video was for. It is the state from the opening, which raising the
    // star count below does not change.
    const bool hadAllStars = showAdsBtn->IsActiveSelf();
    if (videoWatched && !hadAllStars) {
        starCnt = ChefUI::Instance->mGetStarCount = kAllStars;
        Show3Star();
    }
    // In the same save as the payment.
    LevelResult::Forget();
    // The coin bonus belongs to the three-star offer. From one star, a finished video raises the
    // count to three and the plain earnings are paid.
    Pay(videoWatched && hadAllStars ? std::optional(GetFreeAddCoinNum) : std::nullopt);
    // Comes last, so that the count includes stars won by the video and the payment has been made.
    GuestManager::OnGameEndCallback(starCnt);
}

// Each payment is reported with the balance that it leaves, the earnings before the video's bonus.
void PopUpBill::Pay(std::optional<int> bonusCoins) {
    const auto report = [](const char* event, auto type, int amount, int balance) {
        FerrowickHelper::Instance()->Track(event, static_cast<int>(type), amount, balance);
    };
    using enum FKUtils::GetCoinType;
    // From here addCoin includes the bonus. With 100 earned, a bonus of 50 and a balance of 1000
    // it is 150: the reports say 100 leaving 1100 and 50 leaving 1150, and the player gets 150 in
    // one go.
    if (bonusCoins) addCoin += *bonusCoins;
    if (addCoin > 0) {
        // Read before AddCoin, because the reported balances are worked out from the old one.
        const int coins = GameDataManager::GetCoinNumber();
        if (bonusCoins) {
            report("gotTael", CookGet, addCoin - *bonusCoins, coins + addCoin - *bonusCoins);
            report("gotTael", CookEnd, *bonusCoins, coins + addCoin);
        } else {
            report("gotTael", CookGet, addCoin, coins + addCoin);
        }
        CommonUI::Instance->AddCoin(addCoin, true, addStartCoinPos->Position());
    }
    if (addPearl > 0) {
        report("gotOrb", FKUtils::GetPearlType::ServerVip, addPearl, GameDataManager::GetPearlNumber() + addPearl);
        CommonUI::Instance->AddPearl(addPearl, addStartPearlPos->Position());
    }
}

// The page has usually gone by then; only the closing story stays to see it.
void PopUpBill::HideAfterPayment(Action onHiding) {
    // The four seconds leave time for the payment to be seen. The callback is called before Hide,
    // while the popup still stands.
    constexpr float kSeconds = 4;
    After(kSeconds, {this, [this, onHiding] {
                         onHiding();
                         Hide(0);
                     }});
}

}  // namespace lk
