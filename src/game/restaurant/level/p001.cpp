/*
 * Drives a restaurant level from loading to play. SuperAwake fixes the level number and creates
 * the HUD, SuperStart decides whether this is the tutorial, and OnFinishLoading registers the
 * scene's tables and timers and starts either StartGame or the upgrade page. StartGame shows the
 * task where the level has one, and BeginPlay then turns input on and starts the main loop. The
 * steps share state through ChefDataManager, ChefUI and GuestManager, so their order matters.
 * Helper cards come back here from the HUD through PlayHelperCard.
 */
#include "game/restaurant/level/p001.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/input_manager.h"
#include "game/frame/input/pointer.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/main_data.h"
#include "game/progression/scene/up_grade_base.h"
#include "game/progression/upgrades/upgrade.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/popups/p001_task.h"
#include "game/restaurant/level/tutorial/p001_guide.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/views/start_game.h"
#include "game/restaurant/simulation/views/white_light_manager.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"

namespace lk {

LK_COMPONENT(P001);

namespace {

// MustVIP has no effect of this kind and gives nullopt; PlayHelperCard deals with it before
// calling this.
std::optional<CardEffect> EffectOf(PropCardType card) {
    const ChefDataManager& level = *ChefDataManager::Instance;
    switch (card) {
        case PropCardType::NoFail: return level.SteamingOrBakingFoodNoFail();
        case PropCardType::ResetPatience: return level.ResetPatience();
        case PropCardType::FastFinish: return level.SteamingOrBakingFoodFastFinish();
        default: return std::nullopt;
    }
}

}  // namespace

void P001::Describe(Fields& f) {
    PBase::Describe(f);
    f("EditorDeleteObject", EditorDeleteObject);
    f("EditorHideObject", EditorHideObject);
    f("Pos", Pos);
    f("Table01", Table01);
    f("Table02", Table02);
    f("Table01BubblePos", Table01BubblePos);
    f("Table02BubblePos", Table02BubblePos);
    f("Table01FoodPos", Table01FoodPos);
    f("Table02FoodPos", Table02FoodPos);
    f("TableEatFood02", TableEatFood02);
    f("CheckOut", CheckOut);
    f("CheckOutBubblePos", CheckOutBubblePos);
    f("BillTxtPos", BillTxtPos);
    f("ChefPos", ChefPos);
    f("WaitRegion", WaitRegion);
    f("StartPosList", StartPosList);
    f("ManagerWalkRegionList", ManagerWalkRegionList);
    f("StoryRegion", StoryRegion);
    f("TeaBubblePos", TeaBubblePos);
    f("BBQTimerPos", BBQTimerPos);
    f("BunTimerPos01", BunTimerPos01);
    f("BunTimerPos02", BunTimerPos02);
    f("BBQFood", BBQFood);
    f("BunFood01", BunFood01);
    f("BunFood02", BunFood02);
    f("task_tip", task_tip);
    f("task_tip_webgl", task_tip_webgl);
    f("RefUpgradePrFloor", RefUpgradePrFloor);
    f("RefUpgradeDTable", RefUpgradeDTable);
    f("RefUpgradeCounter", RefUpgradeCounter);
    f("RefUpgradeCTable", RefUpgradeCTable);
    f("RefUpgradeTable", RefUpgradeTable);
    f("RefUpgradeSteamer", RefUpgradeSteamer);
    f("RefUpgradeBun", RefUpgradeBun);
    f("RefUpgradeAbacus", RefUpgradeAbacus);
    f("RefUpgradeBBQ", RefUpgradeBBQ);
    f("RefUpgradeTea", RefUpgradeTea);
    f("RefUpgradePastry", RefUpgradePastry);
    f("RefUpgradeSugarS", RefUpgradeSugarS);
    f("RefUpgradeSugar", RefUpgradeSugar);
}

void P001::SuperAwake() {
    PBase::SuperAwake();
    int& chosenLevel = MainData::instance().LevelLock;
    // chosenLevel is a reference, so the corrected value goes back into MainData as well: a
    // LevelLock of 0 becomes 1 in both places.
    mCurrentLevel = chosenLevel = std::max(chosenLevel, 1);
    Prefs::SetInt(PrefKeys::kLastPlayLevel, mCurrentLevel);
    Prefs::Save();
    EnterGuestTime = GuestConfigByte::At(mCurrentLevel).GuestTime;

    // These flags are static and outlive the scene, so an earlier level's ending would otherwise
    // carry over into this one.
    GuestManager::s_IsGameEnd = GuestManager::s_IsShowStory = false;
    GuestManager::ResetGameFailData();
    mIsCompleteNewGuide = P001Guide::IsComplete();
    GuestManager::OnGameEndCallback = {this, &P001::OnLevelEnd};

    for (const Ref<Node> object : EditorDeleteObject) object->DestroyNow();
    for (const Ref<Node> object : EditorHideObject) Ex::HideGracefully(object);
    Pos->SetActive(false);
    Ex::HideGracefully(task_tip);
    for (const Ref<Node> button : {task_tip, task_tip_webgl}) {
        // Either button may be absent from the scene.
        if (!button) continue;
        GameUtil::AddClickEvent(button, {this, [this] {
                                             // The callback is looked up at the tap, not now,
                                             // because StartGame sets it later. Until then a tap
                                             // does nothing.
                                             if (OnTaskTipCallback) OnTaskTipCallback(false);
                                         }});
    }

    GameUtil::InstantiateDump("UI/P001_Chef/UI/ChefUI.blueprint", GameUI);
    // The HUD has to exist by now, and it needs the level before its star thresholds are read,
    // which first happens in SuperStart.
    ChefUI::Instance->mCurLevel = mCurrentLevel;
    InitUpgradeList();
}

void P001::SuperStart() {
    PBase::SuperStart();
    // The tutorial runs only on level 1, and only until it has been completed.
    ChefDataManager::Instance->IsNewGuide = mCurrentLevel == 1 && !mIsCompleteNewGuide;
    ChefUI::Instance->RefreshStar(0);
    // Stays hidden until ShowUpgradeDialog brings it back.
    CommonUI::Instance->homeButton->SetActive(false);
    Start(Init());
}

void P001::OnFinishLoading() {
    PBase::OnFinishLoading();
    Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
    // Input stays off while the level is being set up; BeginPlay turns it on again.
    InputManager::SetTouchEnable(false);
    AStarManager::Instance->Init();
    // Without a ready AStarManager neither the HUD nor the scene is set up, and no routine is
    // started.
    if (!AStarManager::Instance->IsInit) return;
    ChefDataManager::Instance->level = mCurrentLevel;
    InitChefUI();
    RegisterScene();

    ChefUI::Instance->SetGuestNumVisible(!GuestManager::IsNewGuide());
    // The tutorial goes straight into play, without the upgrade page.
    Start(GuestManager::IsNewGuide() ? StartGame() : ShowUpgradeDialog());
}

void P001::SuperDestroy() {
    PBase::SuperDestroy();
    IsEndMainLoop = true;
    MainLoopCoroutine.Stop();
    // The map holds nodes of this scene, such as the tray's slots, so it is emptied along with the
    // scene. The manager itself may already be gone during teardown.
    if (const Ref<WhiteLightManager> lights = WhiteLightManager::Instance()) lights->ClearMap();
}

void P001::RegisterScene() {
    ChefDataManager& level = *ChefDataManager::Instance;
    level.AddPos2TableList(0, Table01, Table01BubblePos, Table01FoodPos, nullptr);
    // Only the second table has a TableEatFood node; the first passes null in its place.
    level.AddPos2TableList(1, Table02, Table02BubblePos, Table02FoodPos, TableEatFood02);
    level.AddPos2CheckOutList(CheckOut, CheckOutBubblePos, BillTxtPos);
    level.AddPos2ChefList(ChefPos);
    level.AddPos2WaitList(WaitRegion);
    level.InitRandomGuestArray();
    level.InitManagerRegion(ManagerWalkRegionList);
    level.InitStoryRegionList(StoryRegion);
    level.InitTeaBubble(TeaBubblePos);
    level.Init(FoodTypeName::BBQ, BBQTimerPos, BBQFood);
    level.Init(FoodTypeName::Bun01, BunTimerPos01, BunFood01);
    // Bun01 and Bun02 are registered separately, each with its own timer and food node, although
    // the tray treats them as one food.
    level.Init(FoodTypeName::Bun02, BunTimerPos02, BunFood02);
}

void P001::InitChefUI() {
    ChefUI::Instance->SetCurLevelSumGuestCount(GuestConfigByte::At(mCurrentLevel).num);
    // The callback's result tells OnClickProp whether to take a card from the stock.
    ChefUI::Instance->OnClick = PlayHelperCard;
}

// Returns true only if the card could be played now. The level is asked first, so a refused card
// shows no flight and costs nothing.
bool P001::PlayHelperCard(PropCardType card) {
    if (card == PropCardType::MustVIP) {
        const bool isPlayed = ChefDataManager::Instance->MustVIP();
        if (isPlayed) ChefUI::Instance->ShowVipTip();
        return isPlayed;
    }
    const std::optional<CardEffect> played = EffectOf(card);
    // The effect is handed over as the landing action, so it takes hold when the icon arrives, 0.4
    // seconds later, while the card is spent as soon as this returns.
    if (played) ChefUI::Instance->FlyPropsToDestination(card, Vector3DToUI(played->position), played->effect);
    return played.has_value();
}

Routine P001::ShowUpgradeDialog() {
    // The upgrades are set up elsewhere over some time; both this routine and StartGame wait for
    // that flag.
    co_await Until{[this] { return mCompleteUpgradeInit; }};
    const UpgradeData& upgrades = UpgradeData::instance();
    // The shop opens by itself only if none of the three checks holds; a single true one skips it.
    if (!upgrades.PropsFinishDown() && !upgrades.PropsFinishDown3() && !upgrades.PropsFinishDown4()) {
        const Ref<Upgrade> shop = PopupWindowFactory::Open("Upgrade").As<Upgrade>();
        // The reference turns empty once the popup is destroyed, which is how its closing is
        // noticed.
        co_await Until{[shop] { return !shop; }};
        // Gone with the page, if one was left for.
        if (LoadingScene::IsLoading) co_return;
    }
    CommonUI::Instance->homeButton->SetActive(true);
    SetSceneTouchEnable(true);
    co_await ShowUpgrade(false);
}

Routine P001::StartGame() {
    co_await Until{[this] { return mCompleteUpgradeInit; }};
    ChefDataManager& level = *ChefDataManager::Instance;
    const Ref<ChefUI> hud = ChefUI::Instance;
    hud->RefreshPropsText();
    level.OnClickManagerRegionDelegate.Add([](Ref<Node> tapped) { onClickManagerRegionDelegate(tapped); });
    level.SetFoodNearToBurntCallback({PlayerManager::Instance->GetPlayer(PlayerId::Manager), &Player::FoodNearToBurnt});

    // The tutorial and a story bring the HUD in themselves.
    if (!GuestManager::IsNewGuide() && !level.IsStoryLevel()) hud->Show({hud, [hud] { hud->SetPropsVisible(true); }});

    // Play begins as the first showing of the task closes; one opened again from its button only closes.
    OnTaskTipCallback = {this, [this](bool isInit) {
                             if (!isInit) GameEvents::TrackClickButton(GameEvents::Button::TaskTip);
                             OpenTaskTip(isInit ? Action{this, &P001::BeginPlay} : Action{});
                         }};
    // A level with a task waits for its popup to close before BeginPlay; any other level begins at
    // once.
    if (GuestManager::IsTaskLevel(mCurrentLevel)) {
        // The player may be deciding whether to leave; the task would open over that question and end its pause.
        co_await Until{[] { return !GuestManager::IsPause(); }};
        // Passing true marks the automatic showing, which is not tracked as a click and leads on
        // to BeginPlay.
        OnTaskTipCallback(true);
    } else {
        BeginPlay();
    }
    co_await NextFrame();
}

void P001::OpenTaskTip(Action onClosed) {
    const Ref<P001Task> task = PopupWindowFactory::Create<P001Task>();
    task->RefreshTaskTip(mCurrentLevel);
    task->RefreshCoin(mCurrentLevel);
    // Set before the popup is shown, so that it is in place however soon the popup closes.
    task->OnCloseCallback = std::move(onClosed);
    task->Show(SortingLayer::PopupUI4);
}

void P001::BeginPlay() {
    // Needed before either branch, as the tutorial also waits for the player's taps.
    InputManager::SetTouchEnable(true);
    if (GuestManager::IsNewGuide()) {
        InitNewGuide();
    } else {
        ShowStartGameTxt();
    }

    if (PrefStoreEx::GetInt(PrefKeys::kIsDressNew) == 1) {
        // Cleared as soon as it is seen, so the particles for a new dress play once and not on
        // each level.
        PrefStoreEx::SetInt(PrefKeys::kIsDressNew, 0);
        PlayerManager::Instance->GetPlayer(PlayerId::Manager)->PlayDressParticle();
    }
    PlayIdleVoice();
    // The handle is kept so that SuperDestroy can stop the loop.
    MainLoopCoroutine = Start(MainLoop());
}

void P001::InitNewGuide() {
    mGuide = node->Add<P001Guide>();
    // The start text is handed to the guide as a callback, whereas a normal level shows it
    // directly from BeginPlay.
    mGuide->InitNewGuide(this, StartPosList, {this, &P001::ShowStartGameTxt});
}

// Needs InitNewGuide to have run, because mGuide is used without a check.
Routine P001::NewGuide() { return mGuide->NewGuide(); }

void P001::GuestChecktOut() {
    // Outside the tutorial there is no guide, and a guest's checkout needs nothing from here.
    if (mGuide) mGuide->GuestChecktOut();
}

// Casts a ray from the main camera through the tapped point; null means that it hit nothing.
Ref<Collider> P001::GetClickCollider(Vec2 tap) {
    const auto hit = Physics::Raycast(PlayerManager::Instance->MainCamera->ScreenRay(tap));
    return hit ? hit->collider : nullptr;
}

void P001::ShowStartGameTxt() {
    constexpr float kDelay = 2, kSeconds = 2, kRise = 50;
    const Ref<Node> text = GameUtil::InstantiateDump("UI/P001_Chef/UI/StartGame.blueprint", GameUI);
    if (!text) return;
    // The lk:: is needed because inside P001 the plain name StartGame means the member function,
    // not the component.
    text->Get<lk::StartGame>()->RefreshTxt(mCurrentLevel);
    // The text stays for 2 seconds, fades for 2 more while rising, and then destroys itself.
    GameUtil::DoFadeOutTxt(text, kSeconds, kDelay, kRise, {text, &Node::Destroy});
}

}  // namespace lk
