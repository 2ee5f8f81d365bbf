/*
 * Sets up the town of the home page and turns taps on its two shops into page changes. Awake pays
 * a kept level and counts the return from another page, start draws the map, the buildings and the
 * gift bubbles, and the end of loading brings the hints. The greetings read the counts raised at
 * awake, so these steps can't change places. Both shops note where the level start came from and
 * then leave through LeaveFor.
 */
#include "game/progression/home/main.h"

#include "engine/storage/prefs.h"
#include "engine/storage/saved_count.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/popups/game_setting_util.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/restaurant/level/level_result.h"

namespace lk {

LK_COMPONENT(Main);

namespace {

// For a tap's bounce and sparkle to be seen before the page goes.
constexpr float kLeaveSeconds = 1;

void OpenSettings() {
    GameSettingUtil::Show();
    Common::PlaySoundEffect("Common:popup");
    Common::PlaySoundEffect("Common:button");
}

void ShowEnglishSign(Ref<Node> building, std::string_view sign) {
    GameUtil::SetDynamicSprite(building->FindDeep("zh"), "UI/Main/MainS", sign);
}

void Press(Ref<Node> building) {
    GameUtil::PlayQAction(building, 1.15f, 0.2f);
    Rewards::PlayEffect("Common/click02", building, {SortingLayer::PopupUI3, 100});
}

}  // namespace

void Main::Describe(Fields& f) {
    PBase::Describe(f);
    f("LevelPatent", LevelPatent);
    f("Buildings", Buildings);
    f("ScrollViewCount", ScrollViewCount);
    f("FollowScrollViewObjects", FollowScrollViewObjects);
    f("MainGameUI", MainGameUI);
    f("P002ShowPos", P002ShowPos);
    f("UnlockPos", UnlockPos);
    f("handDressPos", handDressPos);
    f("BGs", BGs);
    f("itemIcons", itemIcons);
    f("boxGiftIcons", boxGiftIcons);
    f("dailyShow", dailyShow);
}

void Main::SuperAwake() {
    PBase::SuperAwake();
    // A level that reached its bill before the game was closed is paid before its map is drawn.
    LevelResult::GrantKept();
    // The greetings compare these counts with exact numbers, so a return must be counted just
    // once. The first return from P002 takes its count from 0 to 1, the one value that brings the
    // card draw hint.
    if (CameFrom(PageNumber::P001)) ++MainData::instance().PlayP001Count;
    if (CameFrom(PageNumber::P002)) Prefs::SetInt(kPlayP002Count, OneMore(Prefs::GetInt(kPlayP002Count)));

    const auto afterDraws = [this](bool isFirstClose) {
        if (isFirstClose) PointOut(GameEvents::Guide::CardBook);
    };
    CardManager::Instance().CardGetCloseCallback = {this, afterDraws};
    CommonUI::Instance->settingButton->SetActive(true);
    CommonUI::Instance->SetSettingClickCallback(OpenSettings);
}

void Main::SuperStart() {
    PBase::SuperStart();
    // Fills GiftLevel and turns the bubbles on. InitMainGift below walks that list to remove those
    // already passed, so it has to come later.
    GetGiftLevel();
    InitLevels();
    InitBuildings();
    CommonUI::Instance->node->GetOrAdd<Canvas>()->sorting = {SortingLayer::GameUI, 5};
    // LimitScrollView runs on each scroll, keeping the town within its bounds and the following
    // objects at its position.
    GameUI->Get<ScrollView>()->onValueChanged.Add(this, &Main::LimitScrollView);

    if (const Ref<Node> weather = Rewards::PlayEffect("Main/main_bg", MainGameUI, {SortingLayer::PopupUI1, -100}))
        weather->SetLocalScale({100, 500, 1});
    Common::PlayBackground("BGM:001");
    // Pictures are numbered from 1 with two digits: index 0 takes "bg_01" and index 9 "bg_10".
    for (size_t i = 0; i < BGs.size(); ++i)
        GameUtil::changeDynamicSprite(BGs[i], "UI/Main/", fmt::format("bg_{:02}", i + 1));
    Buildings->Find("Food")->Find("p001")->SetLocalScale(1);

    InitMainGift();
    // Only for arrivals from the home page itself. After the restaurant, GreetFromRestaurant calls
    // MainGift, if need be once the makeover has closed.
    if (CameFrom(PageNumber::P000)) MainGift();
}

void Main::OnFinishLoading() {
    PBase::OnFinishLoading();
    NewHandTips();
}

void Main::InitBuildings() {
    const Ref<Node> restaurant = Buildings->Find("Food"), dressShop = Buildings->Find("Dress");
    // Every language but Chinese gets the English signs, drawn on the same "zh" node.
    if (!GameUtil::IsChinese()) {
        ShowEnglishSign(restaurant, "p001T_en");
        ShowEnglishSign(dressShop, "p002T_en");
    }
    GameUtil::AddClickEvent(restaurant, {this, [=, this] { ClickRestaurant(restaurant); }});
    GameUtil::AddClickEvent(dressShop, {this, [=, this] { ClickDressShop(dressShop); }});
    Rewards::PlayEffect("Main/P002_show", P002ShowPos, {SortingLayer::GameUI, 100});
}

void Main::ClickRestaurant(Ref<Node> building) {
    Press(building);
    // The building stands for the newest level, whereas a tap on the map puts the tapped level
    // here.
    MainData::instance().LevelLock = MainData::instance().GetMainLevel();
    GameEvents::TrackClickButton(GameEvents::Button::Restaurant);
    FKUtils::s_FKLevelStartSource = FKLevelStartSource::ClickP001;
    Start(LeaveFor(PageNumber::P001));
}

void Main::ClickDressShop(Ref<Node> building) {
    Press(building);
    // PointOut uses the same key for the dress shop hint, so a player who has found the shop
    // unaided isn't shown the way to it.
    Prefs::SetInt(kIsClickDressButton, 1);
    GameEvents::TrackClickButton(GameEvents::Button::DressShop);
    FKUtils::s_FKLevelStartSource = FKLevelStartSource::ClickClothDress;
    SendHintFollowed(GameEvents::Guide::DressShop);
    Start(LeaveFor(PageNumber::P002));
}

Routine Main::LeaveFor(PageNumber page) {
    // Touch is off during the wait, so that a second tap can't start another departure. It comes
    // back on only after the scene change has been asked for.
    SetSceneTouchEnable(false);
    Common::PlaySoundEffect("Common:023");
    co_await Seconds(kLeaveSeconds);
    LoadingScene::GotoScene(page);
    SetSceneTouchEnable(true);
}

}  // namespace lk
