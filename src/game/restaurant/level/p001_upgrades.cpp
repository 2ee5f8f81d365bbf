#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/progression/scene/up_grade_base.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/views/bill.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"
#include "platform/bridge/kd_application.h"

namespace lk {

namespace {

constexpr std::array kDecorations{"Wall", "DTable", "CTable", "Counter", "Abacus", "Table"};

// A station that opens in the course of the game. Its food and its tool are shown by the same objects.
struct LateStation {
    int level;
    std::string_view introducedKey;
    const char* tool;
    const char* food;

    bool IsIntroduced() const { return PrefStoreEx::GetInt(introducedKey) == 1; }
    bool IsOpenIn(int playedLevel) const { return playedLevel == level || IsIntroduced(); }
};
constexpr LateStation kPastry{UpgradeData::kPastryLevel, PrefKeys::kPastryIntroduced, "Plate", "Pastry"};
constexpr LateStation kGrill{UpgradeData::kGrillLevel, PrefKeys::kGrillIntroduced, "BBQS", "BBQ"};

// The station whose tool the key names, if it is one that opens late.
const LateStation* StationOfTool(std::string_view key) {
    for (const LateStation* station : {&kPastry, &kGrill}) {
        if (key == station->tool) return station;
    }
    return nullptr;
}

}  // namespace

void P001::InitUpgradeList() {
    mUpgradeList = {
        {"Wall", RefUpgradePrFloor},  {"DTable", RefUpgradeDTable}, {"Counter", RefUpgradeCounter},
        {"CTable", RefUpgradeCTable}, {"Table", RefUpgradeTable},   {"Steamer", RefUpgradeSteamer},
        {"Bun", RefUpgradeBun},       {"Abacus", RefUpgradeAbacus}, {"Tea", RefUpgradeTea},
        {"SugarS", RefUpgradeSugarS}, {"Sugar", RefUpgradeSugar},
    };
    if (kPastry.IsOpenIn(mCurrentLevel)) mUpgradeList[kPastry.tool] = mUpgradeList[kPastry.food] = RefUpgradePastry;
    if (kGrill.IsOpenIn(mCurrentLevel)) mUpgradeList[kGrill.tool] = mUpgradeList[kGrill.food] = RefUpgradeBBQ;
}

// The room is dressed once the walk grid has loaded, from the back to the front, and then the shopkeeper comes.
Routine P001::DressRoom() {
    co_await Until{[] { return AStarManager::Instance && AStarManager::Instance->IsInit; }};
    for (const std::string key : UpgradeList) co_await RefreshUpgrade(key, true);
    co_await PlayerManager::Instance->CreateManager(Pos->FindDeep("chef_billPos"));
    co_await UnlockDecorations();
    if (mIsNewFoodShown) co_await Seconds(3);
    mCompleteUpgradeInit = true;
    co_await NextFrame();
}

Routine P001::UnlockDecorations() {
    const GuestConfig* row = GuestConfigByte::Tem(mCurrentLevel);
    if (!row || row->UnlockDecoration <= 0 || PrefStoreEx::GetInt(PrefKeys::kDecoratedLevel) >= mCurrentLevel)
        co_return;

    // All is saved before anything is shown, so that quitting meanwhile loses none of it. The decorations take the
    // level's own; one that the player had raised higher stays owned and can be chosen again.
    UpgradeData& levels = UpgradeData::instance();
    for (const std::string key : kDecorations) {
        const std::string gift = fmt::format("{}_{}", key, row->UnlockDecoration);
        FKUtils::TrackItemUnlock(FKUtils::UnlockItemType::LevelGet, gift);
        // Owned like a bought one: the upgrade popup offers a decoration that is not owned only as a card to draw, so
        // once the player chose another look this gift would be lost.
        VNGameManagerTessel::setItemGetted(gift);
        levels.SetUpgradwLockLevel(key, row->UnlockDecoration);
    }
    PrefStoreEx::SetInt(PrefKeys::kDecoratedLevel, mCurrentLevel);

    for (const char* key : kDecorations) co_await RefreshUpgrade(key, false, true);
    Bill::Create()->ShowUpgradeTxt();
    co_await Seconds(4);
}

Routine P001::ShowUpgrade(bool isInit) {
    if (isInit) {
        co_await DressRoom();
    } else {
        co_await ShowBoughtUpgrades();
        co_await StartGame();
    }
}

Routine P001::ShowBoughtUpgrades() {
    if (const Ref<Player> shopkeeper = PlayerManager::Instance->GetPlayer(PlayerId::Manager)) shopkeeper->RefreshTray();
    ChefUI::Instance->RefreshUI();

    const UpgradeData::Levels bought = std::exchange(UpgradeData::instance().ChangeKey, {});
    for (const LateStation* station : {&kPastry, &kGrill}) {
        if (!bought.Contains(std::string_view(station->food))) continue;
        const Upgradables& objects = station == &kPastry ? RefUpgradePastry : RefUpgradeBBQ;
        mUpgradeList.try_emplace(station->tool, objects);
        mUpgradeList.try_emplace(station->food, objects);
    }
    for (const auto& [key, level] : bought) co_await RefreshUpgrade(key, false);
    if (!bought.empty()) co_await Seconds(3);
}

Routine P001::RefreshUpgrade(std::string key, bool isInit, bool isSpread) {
    const auto objects = mUpgradeList.find(key);
    if (objects == mUpgradeList.end()) co_return;
    const int level = UpgradeData::instance().GetUpgrageLockLevel(key);
    const LateStation* station = StationOfTool(key);
    for (const Ref<UpGradeBase> object : objects->second) {
        if (std::ranges::count(EditorHideObject, object->node) > 0) object->node->SetActive(true);
        if (isSpread) co_await Until(KDApplication::HasTimeInFrame);
        // A station that opens in this level is presented once, with its food's name a little later.
        if (isInit && station && station->level == mCurrentLevel && !station->IsIntroduced()) {
            PrefStoreEx::SetInt(station->introducedKey, 1);
            object->PlayParticle();
            After(2, [] { Bill::Create()->ShowNewFoodTxt(); });
            mIsNewFoodShown = true;
        }
        co_await (station ? object->RefreshOther(level, isInit) : object->Refresh(level, isInit));
    }
}

}  // namespace lk
