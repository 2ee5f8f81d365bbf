/*
 * Fills a popup with one button for each cheat, copied from a hidden row. OnCreate pairs each
 * caption with an action that runs on the click and works on the game's shared state: the HUD,
 * cards, achievements, progress and settings. The makeover cheat is bound to the popup, whereas
 * the other actions capture nothing of it. The two nodes named in Describe must be set before
 * OnCreate, as AddCheat uses both unchecked.
 */
#include "devtools/cheat_system.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/launch/game_launch_blueprint.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/restaurant/level/hud/chef_ui.h"

namespace lk {

LK_COMPONENT(CheatSystem);

namespace {

constexpr int kWindfall = 999;
constexpr int kHelperCards = 99;
constexpr int kAchievementCount = 20;
constexpr int kAllStars = 3;
constexpr float kMakeoverDelay = 1.6f;

void PassLevel() {
    MainData& progress = MainData::instance();
    // Raised to at least 1 before the stars are given: a LevelLock of 0 leads to three stars for
    // level 1, and a LevelLock of 7 to three stars for level 7.
    progress.LevelLock = std::max(progress.LevelLock, 1);
    progress.SetMainLevelStar(progress.LevelLock, kAllStars);
    CheatSystem::GoToMainScene();
}

void GiveHelperCards() {
    using enum PropCardType;
    for (const PropCardType card : {MustVIP, NoFail, ResetPatience, FastFinish})
        CardManager::Instance().AddToolCard(EnumName(card), kHelperCards);
    // The popup can be open where there is no chef HUD; the cards are given all the same, and only
    // the redraw is skipped.
    if (ChefUI::Instance) ChefUI::Instance->RefreshPropsText();
}

void AdvanceAchievements() {
    // Passes the fixed 20 without reading the present count, so it does not add up over several
    // clicks.
    for (AchievementData& achievement : AchievementManager::Instance().achievementDatas.data)
        achievement.SetCurrentTime(kAchievementCount);
}

void FillCards() {
    // Each card gets its own total, so one that takes 30 pieces is set to 30.
    for (CardItemData* card : CardManager::Instance().GetCards()) card->SetCurrentPieces(card->totalPieces);
}

}  // namespace

void CheatSystem::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("baseItem", baseItem);
    f("scrollContent", scrollContent);
}

void CheatSystem::OnCreate() {
    BindCloseButton();
    AddCheat("获取银币999", [] { CommonUI::Instance->AddCoin(kWindfall); });
    AddCheat("获取宝珠999", [] { CommonUI::Instance->AddPearl(kWindfall); });
    // The balance is read at the click, not when the row is made: with 350 coins at that moment,
    // 350 are taken.
    AddCheat("消耗完银币(未无限银币)", [] { CommonUI::Instance->SubCoin(GameDataManager::GetCoinNumber()); });
    AddCheat("消耗完宝珠(未无限宝珠)", [] { CommonUI::Instance->SubPearl(GameDataManager::GetPearlNumber()); });
    AddCheat("回到主场景", &GoToMainScene);
    // Stores a flag under the key of ScrollBaseLayer2 and touches no garment itself.
    AddCheat("解锁所有服饰", [] { PrefStoreEx::SetInt(ScrollBaseLayer2::kCheatKey, 1); });
    AddCheat("高端机", [] { GameLaunchBlueprint::s_isLowPhone = false; });
    AddCheat("低端机", [] { GameLaunchBlueprint::s_isLowPhone = true; });
    AddCheat("快速过关", &PassLevel);
    AddCheat("道具99", &GiveHelperCards);
    AddCheat("所有成就", &AdvanceAchievements);
    AddCheat("美少女变身(延时1s出现)", {this, &CheatSystem::MakeWayForMakeover});
    AddCheat("快速抽卡", &FillCards);
}

void CheatSystem::AddCheat(const std::string& name, Action action) {
    const Ref<Node> row = baseItem->Clone(scrollContent);
    row->name = name;
    // The copy starts out hidden, like the row it was made from.
    row->SetActive(true);
    // The row must hold a label, and carry a button and an image on its own node, since the
    // results are used without a test.
    row->GetInChildren<Label>()->SetText(name);
    row->Get<Button>()->onClick.Add(action);
    // Channels stay between 0.2 and 0.8, so no row turns out black or white.
    row->Get<Image>()->color = {Random::Range(0.3f, 0.8f), Random::Range(0.2f, 0.8f), Random::Range(0.2f, 0.8f)};
}

void CheatSystem::GoToMainScene() { LoadingScene::GotoScene(PageNumber::P000); }

// The wait belongs to the HUD, so that it outlives this popup but not the page.
void CheatSystem::MakeWayForMakeover() {
    // The lambda captures nothing, so destroying the popup on the next line leaves it valid.
    CommonUI::Instance->After(kMakeoverDelay, [] { ModelTransformPanel::Offer(); });
    node->Destroy();
}

}  // namespace lk
