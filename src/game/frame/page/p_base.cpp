/*
 * Runs a page from creation to exit. The engine's callbacks do the shared work in a fixed order
 * and call the virtual hooks at set points: SuperAwake after the HUD, SuperStart before the
 * loading poll, OnFinishLoading after input is on, and SuperDestroy at the end. Pages and the
 * scene switch meet in statics: the current and last page numbers, the event system and
 * LoadingScene::IsLoading.
 */
#include "game/frame/page/p_base.h"

#include "assets/dynamic/dynamic_asset_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/frame/ads/banner_util.h"
#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/drag_manager.h"
#include "game/frame/page/lazy_loading_manager.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/popups/leave_tip.h"
#include "platform/bridge/kd_application.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk {

namespace {

constexpr float kLoadingCheckSeconds = 0.1f;
constexpr float kAutosaveSeconds = 60;
constexpr float kPlayTimeStepSeconds = 5;

// Adds this frame's time, and answers true, starting again from 0, each time that many seconds are full. Half a tick
// spares the sum of sixtieths its rounding.
bool HasElapsed(float& sum, float seconds) {
    sum += Time::kDelta;
    // With ticks of 1/60 second, 5 seconds are full at tick 300 even if the sum is a little short:
    // the threshold is about 4.992, while tick 299 only reaches about 4.983.
    if (sum < seconds - Time::kDelta / 2) return false;
    sum = 0;
    return true;
}

}  // namespace

Ref<Node> PBase::HostObject() {
    if (!KDApplication::AppInstance()) Node::Create(std::string(KDApplication::kObjectName))->Add<KDApplication>();
    // Needs the component added above to be registered as the instance by now, since the result is
    // dereferenced at once.
    return KDApplication::AppInstance()->node;
}

void PBase::SetSceneTouchEnable(bool isEnable) { Ex::SetActiveGracefully(EventSystem, isEnable); }

// Without an event system there is nothing switched off, so the answer is true.
bool PBase::IsSceneTouchEable() { return !EventSystem || EventSystem->IsActiveSelf(); }

void PBase::Describe(Fields& f) {
    f("GameUI", GameUI);
    f("PopupUI", PopupUI);
}

void PBase::OnCreate() {
    LazyLoadingManager::Instance().Init(5);
    SoundUtils::Initialize();
    s_curRunGameNumber = getStartGameNumber();
    // Must come before the touch switch below, which acts on this static and would otherwise miss
    // the new page's event system.
    EventSystem = GameUtil::FindSceneNode(SceneRoots::kEventSystem);
    // Under the overlay input starts off and OnIsLoadingCheck turns it on later; a scene started
    // directly takes input from here.
    SetSceneTouchEnable(!LoadingScene::IsLoading);
    GameDataManager::setRunPageName(GetPageName(GetPageNum()));
    HostObject()->GetOrAdd<Ondrel::DragManager>();
    InitCommonUI();
    SuperAwake();
}

void PBase::InitCommonUI() {
    const Ref<CommonUI> hud = CommonUI::Create();
    if (!hud) return;
    const auto clickHome = [this](bool closesPopup) {
        // A home click that the HUD reports as closing a popup does not open the leave dialog as
        // well.
        if (!closesPopup) OnClickHome();
    };
    hud->SceneHomeBtnClickCallback = {this, clickHome};
    hud->HideNextButton();
    Ex::HideGracefully(hud->settingButton);

    // Home has no page to go back to, so its home button goes. The early return leaves it the four
    // buttons that the other pages hide below.
    if (GetPageNum() == PageNumber::P000) {
        Ex::HideGracefully(hud->homeButton);
        hud->SetCountersSorting(SortingLayer::GameUI);
        return;
    }
    for (const Ref<Node> button :
         {hud->newHandButton, hud->achievementButton, hud->cardGetButton, hud->cardShowButton}) {
        Ex::HideGracefully(button);
    }
    // The restaurant hides the HUD's counters too; dress-up keeps them.
    if (GetPageNum() == PageNumber::P001) hud->SetCountersActive(false);
}

void PBase::SuperAwake() {
    InitUpgeadeDataDefault();
    const Ref<DynamicAssetManager> textures = DynamicAssetManager::Instance();
    // Both switches get the same value: off at home, on in the restaurant and dress-up.
    textures->isAutoCallVessaReleaseEnabled = textures->isAutoCallSystemGC = GetPageNum() != PageNumber::P000;
}

void PBase::InitUpgeadeDataDefault() {
    UpgradeData::instance().InitDefaults();
    UpgradeData::OwnGiftsOfDecoratedLevels();
}

void PBase::OnStart() {
    SuperStart();
    // Also needed when no overlay is up, because OnFinishLoading is reached only through this
    // poll.
    mLoadingCheck = Every(kLoadingCheckSeconds, kLoadingCheckSeconds, {this, &PBase::OnIsLoadingCheck});
}

void PBase::PlayBackgroundMusic() const {
    switch (getStartGameNumber()) {
        case PageNumber::P000: return Common::PlayBackground("BGM:001");
        case PageNumber::P001: return Common::PlayFadeBackground("BGM:002");
        case PageNumber::P002: return Common::PlayBackground("BGM:003");
    }
}

void PBase::OnIsLoadingCheck() {
    if (LoadingScene::IsLoading) return;
    UpdateGetfreeRewardStatu::s_gameInitComplete = true;
    SetSceneTouchEnable(true);
    // Stopped before the hook runs, so that the page's loading is finished only once.
    mLoadingCheck.Stop();
    OnFinishLoading();
}

// The dress-up page starts its clock before it reports the entry, the restaurant after.
void PBase::OnFinishLoading() {
    const bool isDressUp = GetPageNum() == PageNumber::P002;
    if (isDressUp) FKUtils::Instance()->StartMiniGame(QueryCurrentPage());
    GameEvents::TrackEnter();
    if (GetPageNum() == PageNumber::P000) {
        CommonUI::Instance->StartAchievementDataLoad();
    } else {
        if (!isDressUp) FKUtils::Instance()->StartMiniGame(QueryCurrentPage());
        GameEvents::TrackLevelStart();
    }
    // The banner was hidden when the last page was left, so each page asks for it again here.
    GameUtil::ShowMiniGameMoreGame();
    BannerUtil::ShowBannarAd(BannerAdsPosition::Bottom);
}

void PBase::OnLateUpdate() {
    if (Input::KeyWentDown(Key::Escape) || Input::KeyWentUp(Key::Menu)) {
        QVNative::Instance().CallAction_Void(QVNativeAction::ACTION_VOID_CONFIRM_QUIT);
    }
    if (HasElapsed(savePrefsTime, kAutosaveSeconds)) PrefStoreEx::Save();
    if (HasElapsed(saveTotalGamePlayTime, kPlayTimeStepSeconds)) {
        // Time is added in whole steps: a page that lives for 12 seconds counts 10, as the sum
        // belongs to the page and the next one starts from 0.
        Prefs::SetFloat(PrefKeys::kTotalGameTime, Prefs::GetFloat(PrefKeys::kTotalGameTime) + kPlayTimeStepSeconds);
    }
}

void PBase::OnClickHome() {
    const Ref<LeaveTip> tip = PopupWindowFactory::Open<LeaveTip>();
    // When the dialog does not open, the click has no effect. Otherwise its answers go to hooks
    // that are empty here, so leaving is up to the page's override.
    if (!tip) return;
    tip->onYesClick = {this, &PBase::OnHomeYesClick};
    tip->onCloseClick = {this, &PBase::OnHomeCloseClick};
}

void PBase::startGame() { Log::Info("--->startGame"); }

void PBase::OnDestroy() {
    GameUtil::HideMiniGameMoreGame();
    SuperDestroy();
}

void PBase::SuperDestroy() {
    Tweens::KillAll();
    // Uses the page's own number rather than s_curRunGameNumber, which belongs to whichever page
    // was created last. An override that does not call this leaves s_lastGameNumber stale.
    s_lastGameNumber = getStartGameNumber();
}

void PBase::OnQuit() {
    Log::Error("{} quits", QueryCurrentPage());
    // The last autosave can be almost 60 seconds old.
    PrefStoreEx::Save();
}

}  // namespace lk
