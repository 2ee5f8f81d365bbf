/*
 * Runs the HUD's buttons, red dots and two currency counters. OnCreate binds the buttons and
 * installs their default actions, OnStart starts the animations, and OnUpdate then refreshes the
 * dots and button visibility at intervals. Apart from home and debug, a tap passes through the
 * handler made by BindButton, which throttles it and then runs the callback registered for that
 * button. Changes of coins and pearls go to the BalanceCounter objects, which store the new
 * balance first and animate afterwards. Most refreshing is limited to page P000.
 */
#include "game/frame/hud/common_ui.h"

#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/frame/ads/pearl_videos.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/tips/no_heart_dialog_util.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(CommonUI);

namespace {

using GameEvents::TrackClickButton;
using Clicked = GameEvents::Button;

constexpr std::string_view kBlueprint = "UI/Common/commonUI.blueprint";
constexpr std::string_view kNextEffect = "Particles/Partical_Blueprint/Common/nextin.blueprint";
constexpr std::string_view kRedDotName = "new";
// In frames.
constexpr int RefreshInterval = 30;
// The least seconds between two clicks of any button, and between two openings of a popup.
constexpr float kClickInterval = 0.5f;
constexpr float kOpenInterval = 1;
constexpr int kCoinsForCardDraw = 100;
constexpr int kCoinOffer = 30;

// False when the click came too soon after the last.
bool OpenPopup(std::string_view throttleKey, std::string_view popup, Clicked button) {
    // The throttle comes first, so a rejected tap is neither tracked nor opens anything. The card
    // actions use the answer to leave their prefs untouched in that case.
    if (!QVNative::CanClick(throttleKey, kOpenInterval)) return false;
    TrackClickButton(button);
    PopupWindowFactory::Open(popup);
    return true;
}

}  // namespace

// Instance is filled by OnCreate, not here, so the answer relies on the blueprint's component
// having been created by the time of the return. It is null when nothing was instantiated.
Ref<CommonUI> CommonUI::Create() {
    if (Instance) return Instance;
    const Ref<Node> hud = GameUtil::InstantiateDump(kBlueprint, GameUtil::FindSceneNode(SceneRoots::kGameUI));
    if (hud) hud->SetOffsets({}, {});
    return Instance;
}

void CommonUI::Describe(Fields& f) {
    f("homeButton", homeButton);
    f("nextButton", nextButton);
    f("newHandButton", newHandButton);
    f("achievementButton", achievementButton);
    f("cardGetButton", cardGetButton);
    f("cardShowButton", cardShowButton);
    f("settingButton", settingButton);
    f("coinCanvas", coinCanvas);
    f("pearlCanvas", pearlCanvas);
    f("jump", jump);
    f("HandGetObj", HandGetObj);
    f("HandShowObj", HandShowObj);
    f("pearlAdd", pearlAdd);
    f("DebugBtn", DebugBtn);
}

void CommonUI::OnCreate() {
    if (!Instance) Instance = this;
    // The counters have to be fetched before BindButtons, which takes their nodes to make them
    // clickable.
    mCoins = coinCanvas->node->Get<BalanceCounter>();
    mPearls = pearlCanvas->node->Get<BalanceCounter>();
    coinIcon = mCoins->Icon();
    coinText = mCoins->Text();
    pearlIcon = mPearls->Icon();
    pearlText = mPearls->Text();
    watchAdsGetPearlTime = GameUtil::GetPearlVideosLeft();
    if (watchAdsGetPearlTime <= 0) pearlAdd->SetActive(false);
    BindButtons();
    InstallActions();
    Ex::HideGracefully(jump);
    Ex::HideGracefully(DebugBtn);
    QVNative::Instance().OnRewardedVideoClose.Add(this, &CommonUI::OnNotifyGetFree);
    GameUtil::JudgeIsNewDay();
}

// Home and debug skip BindButton, so neither the shared click interval nor the breathing applies
// to them.
void CommonUI::BindButtons() {
    GameUtil::AddClickEvent(homeButton, {this, &CommonUI::OnClickHome});
    GameUtil::AddClickEvent(DebugBtn, [] { PopupWindowFactory::Open("CheatSystem"); });
    for (const Ref<Node> button : {nextButton, jump}) BindButton(button, true, true);
    for (const Ref<Node> button : {newHandButton, achievementButton, settingButton, cardGetButton, cardShowButton}) {
        BindButton(button, false, true);
    }
    for (const Ref<Node> counter : {mPearls->node, mCoins->node}) BindButton(counter, false, false);
}

// The press animation and the sound come before the throttle: a tap that comes too soon is still
// answered on screen, but its callback does not run. The callback is looked up at the click rather
// than captured, so one that is set after the binding takes effect.
void CommonUI::BindButton(Ref<Node> button, bool playSound, bool breathe) {
    const auto click = [=, this] {
        GameUtil::PlayQAction(button);
        if (playSound) Common::PlaySoundEffect("Common:button");
        if (!QVNative::CanClick(button->name, kClickInterval)) return;
        if (const ViewCallbackBind* bind = _callbackBinds.Find(button)) bind->callback();
    };
    Bind(button, {});
    GameUtil::AddClickEvent(button, {this, click});
    // Only collected here; OnStart starts the breathing.
    if (breathe) mBreathingButtons.push_back(button);
}

// These actions run behind BindButton's own throttle. For the popups a second, longer one follows
// under a separate key: a tap 0.7 s after the last gets past the 0.5 s of the button but not the 1
// s of the popup.
void CommonUI::InstallActions() {
    SetNewHandClickCallback([] {
        if (!QVNative::CanClick("clickNewHandBtn", kOpenInterval)) return;
        PopupWindowFactory::Open("NewHandGift");
        TrackClickButton(Clicked::NewHandGift);
    });
    SetAchievementClickCallback([] { OpenPopup("clickAchievementBtn", "Achievement", Clicked::Achievements); });
    SetCardShowClickCallback([] {
        if (!OpenPopup("clickCardShowBtn", "IllustratedBook", Clicked::CardBook)) return;
        // Stored before the callback, so that whatever it runs already finds the click recorded.
        Prefs::SetInt(PrefKeys::kIsClickCardGetShowButton, 1);
        Instance->CardShowClickCallback();
    });
    SetCardGetClickCallback([] {
        if (!OpenPopup("clickCardGetBtn", "CardGet", Clicked::CardDraw)) return;
        Prefs::SetInt(PrefKeys::kIsClickCardGetButton, 1);
        Instance->CardGetClickCallback();
    });
    SetPearlUIClickCallback([] {
        if (!QVNative::CanClick("clickPearlUI", kClickInterval)) return;
        GameUtil::WatchAdToAddPearl("", true);
        TrackClickButton(Clicked::PearlCounter);
    });
    SetCoinlUIClickCallback([] {
        NoHeartDialogUtil::Show(kCoinOffer, true, "", {}, true);
        TrackClickButton(Clicked::CoinCounter);
    });
}

void CommonUI::OnClickHome() {
    // Read once up front, because a callback may change homeIsClose; both must be told the same
    // thing about this click.
    const bool closesPopup = homeIsClose;
    GameUtil::PlayQAction(homeButton);
    homeBtnClickCallback(closesPopup);
    SceneHomeBtnClickCallback(closesPopup);
    TrackClickButton(Clicked::Home);
}

void CommonUI::OnStart() {
    for (const Ref<Node> button : mBreathingButtons) GameUtil::PlayBreathAction(button);
    for (const Ref<Node> button : {newHandButton, achievementButton, cardGetButton, cardShowButton}) {
        GameUtil::PlayNewDotAnim(Common::FindSceneNodeByName(button, kRedDotName));
    }
    Refresh();
    // Not part of Refresh, so the achievement dot does not follow the periodic update and needs
    // this call of its own.
    RefreshAchievementNew();
}

void CommonUI::OnUpdate() {
    // The work is done on every thirtieth frame, about twice a second at 60 frames per second.
    if (++mRefreshFrameCount < RefreshInterval) return;
    mRefreshFrameCount = 0;
    Refresh();
    // Held, the key would stack another copy of the same makeover on the last at every refresh.
    if (Input::IsKeyHeld(Key::F) && !PopupWindowFactory::IsOpen("ModelTransformPanel")) ModelTransformPanel::Offer();
}

void CommonUI::AddCoin(int amount, bool needAnim, std::optional<Vec3> fromPos, Action callback) {
    mCoins->Add(amount, needAnim, fromPos.value_or(Vec3()), std::move(callback));
}

// The position comes before needAnim here, the other way round than in AddCoin.
void CommonUI::AddPearl(int amount, std::optional<Vec3> fromPos, bool needAnim, Action callback) {
    mPearls->Add(amount, needAnim, fromPos.value_or(Vec3()), std::move(callback));
}

// Check the balance before calling: taking 30 from 20 stores 0, counts as an overdraft and still
// runs the callback.
void CommonUI::SubCoin(int amount, std::optional<Vec3> toPos, bool needAnim, Action callback) {
    mCoins->Sub(amount, needAnim, toPos.value_or(Vec3()), std::move(callback));
}

void CommonUI::SubPearl(int amount, std::optional<Vec3> toPos, bool needAnim, Action callback) {
    mPearls->Sub(amount, needAnim, toPos.value_or(Vec3()), std::move(callback));
}

void CommonUI::SetCoinClickEnable(bool enable) { EventTriggerListener::Get(mCoins->node)->SetEnabled(enable); }
void CommonUI::SetPearlClickEnable(bool enable) { EventTriggerListener::Get(mPearls->node)->SetEnabled(enable); }

SortingLayer CommonUI::CounterLayer() {
    return PBase::s_curRunGameNumber == PageNumber::P000 ? SortingLayer::GameUI : SortingLayer::Default;
}

void CommonUI::SetHomeSorting(SortingLayer layer) { homeButton->Get<Canvas>()->sorting.layer = layer; }
void CommonUI::SetHomeImage(std::string_view sprite) {
    GameUtil::SetDynamicSprite(homeButton, "", sprite, false, false);
}

void CommonUI::ShowNextButton() {
    if (!nextButton || nextButton->IsActiveSelf()) return;
    // The effect is made only when none is held, so a button that was hidden by other means than
    // HideNextButton does not get a second one.
    if (!mNextParticle)
        mNextParticle = GameUtil::PlayParticleFromResourceNew(kNextEffect, nextButton, {}, 1, SortingLayer::GameUI, 1);
    Ex::Show(nextButton);
}

void CommonUI::HideNextButton() {
    Ex::HideGracefully(nextButton);
    // The reference is cleared along with the effect, which lets the next ShowNextButton make a
    // new one.
    if (mNextParticle) std::exchange(mNextParticle, nullptr)->Destroy();
}

void CommonUI::ChangeNextStyle(bool isDefault) {
    GameUtil::SetDynamicSprite(nextButton, "", isDefault ? "next-step-Button" : "end", false, false);
}

// The achievement button stays hidden until the popup's blueprint has loaded. Refreshing in the
// completion shows it without waiting for the next periodic update, and on pages other than P000
// too.
void CommonUI::StartAchievementDataLoad() {
    const auto loaded = [this] {
        mIsAchievementLoaded = true;
        RefreshAchievementButton();
    };
    GameUtil::LoadBlueprintPromise(PopupWindowFactory::PathOf("Achievement")).Then({this, loaded});
}

void CommonUI::Refresh() {
    if (PBase::s_curRunGameNumber == PageNumber::P000) {
        RefreshNewTip();
        RefreshNewHandButton();
        RefreshAchievementButton();
    }
    // Outside the page check, so that a change of day is noticed on every page.
    GameUtil::JudgeIsNewDay();
}

void CommonUI::RefreshNewTip() {
    SetNewTipActive(newHandButton, PrefStoreEx::GetInt("NewHandUnlockByGetFree") == 0);
    // Lit when a draw is affordable in either currency: 99 coins and no pearl leave it off, 100
    // coins or a single pearl turn it on.
    SetNewTipActive(cardGetButton,
                    GameDataManager::GetCoinNumber() >= kCoinsForCardDraw || GameDataManager::GetPearlNumber() > 0);
    SetNewTipActive(cardShowButton, CardManager::Instance().CheckCommonUIRedPoint());
}

// This only ever hides the button; nothing here brings it back when the pref has another value.
void CommonUI::RefreshNewHandButton() {
    if (PrefStoreEx::GetInt(PrefKeys::kNewhandGift) == 1) Ex::HideGracefully(newHandButton);
}

void CommonUI::RefreshAchievementButton() {
    Ex::SetActiveGracefully(achievementButton, mIsAchievementLoaded && !AchievementManager::Instance().ReceiveAll());
}

void CommonUI::RefreshAchievementNew() { SetNewTipActive(achievementButton, AchievementManager::Instance().OwnNew()); }

void CommonUI::SetNewTipActive(Ref<Node> button, bool show) {
    Ex::SetActiveGracefully(Common::FindSceneNodeByName(button, kRedDotName), show);
}

void CommonUI::RefreshPearlAdsTime() {
    // The field and the stored count are set together so that they agree.
    watchAdsGetPearlTime = GameUtil::kPearlVideosPerDay;
    GameUtil::SetPearlVideosLeft(watchAdsGetPearlTime);
}

// Runs whichever video was closed, as the arguments are ignored: the pref alone decides whether
// the gift button goes.
void CommonUI::OnNotifyGetFree(const std::string& /*key*/, int /*rewarded*/) { RefreshNewHandButton(); }

// By an id in lower case, which no breathing carries.
void CommonUI::StopBreathAction(Ref<Node> button) {
    if (button) Tweens::Kill(GameUtil::TweenId(button, "playBreathAction"));
}

}  // namespace lk
