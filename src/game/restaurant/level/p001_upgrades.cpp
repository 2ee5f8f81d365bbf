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

// From the back of the room to the front.
constexpr std::array kDressingOrder{"Wall", "DTable", "CTable", "Steamer", "Bun",    "Counter", "Abacus", "BBQS",
                                    "BBQ",  "Table",  "Tea",    "Plate",   "Pastry", "SugarS",  "Sugar"};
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

const LateStation* StationNewIn(int level) {
    for (const LateStation* station : {&kPastry, &kGrill}) {
        if (station->level == level && !station->IsIntroduced()) return station;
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

// What the player knows already is put in place behind the loading overlay; what is new is presented after it.
Routine P001::DressRoom() {
    const LateStation* news = StationNewIn(mCurrentLevel);
    for (const std::string key : kDressingOrder) {
        if (!news || (key != news->tool && key != news->food)) co_await ShowUpgrade(key, true);
    }
    co_await PlayerManager::Instance->CreateManager(Pos->FindDeep("chef_billPos"));

    co_await Until{[] { return AStarManager::Instance->IsInit; }};
    mIsRoomDressed = true;
    if (news) {
        PrefStoreEx::SetInt(news->introducedKey, 1);
        co_await IntroduceStation(news->tool, news->food);
    }
    co_await UnlockDecorations();
}

Routine P001::IntroduceStation(std::string tool, std::string food) {
    co_await ShowUpgrade(tool, true);
    co_await ShowUpgrade(food, true);
    for (const Ref<UpGradeBase> object : mUpgradeList[tool]) object->PlayParticle();
    After(2, [] { Bill::Create()->ShowNewFoodTxt(); });
    co_await Seconds(3);
}

Routine P001::UnlockDecorations() {
    const GuestConfig* row = GuestConfigByte::Tem(mCurrentLevel);
    if (!row || row->UnlockDecoration <= 0 || PrefStoreEx::GetInt(PrefKeys::kDecoratedLevel) >= mCurrentLevel)
        co_return;

    // All is saved before anything is shown, so that quitting meanwhile loses none of it. A decoration that the
    // player has raised already stays where it is.
    UpgradeData& levels = UpgradeData::instance();
    for (const std::string key : kDecorations) {
        const std::string gift = fmt::format("{}_{}", key, row->UnlockDecoration);
        FKUtils::TrackItemUnlock(FKUtils::UnlockItemType::LevelGet, gift);
        VNGameManagerTessel::setItemGetted(gift);  // like a bought one, so the upgrade popup offers it for use
        if (levels.GetUpgrageLockLevel(key) < row->UnlockDecoration)
            levels.SetUpgradwLockLevel(key, row->UnlockDecoration);
    }
    PrefStoreEx::SetInt(PrefKeys::kDecoratedLevel, mCurrentLevel);

    for (const char* key : kDecorations) {
        co_await Until(KDApplication::HasTimeInFrame);
        co_await ShowUpgrade(key, false);
    }
    Bill::Create()->ShowUpgradeTxt();
    co_await Seconds(4);
}

Routine P001::ShowBoughtUpgrades() {
    if (const Ref<Player> shopkeeper = PlayerManager::Instance->GetPlayer(PlayerId::Manager)) shopkeeper->RefreshTray();
    ChefUI::Instance->RefreshUI();

    const UpgradeData::Levels bought = std::exchange(UpgradeData::instance().ChangeKey, {});
    for (const auto& [key, level] : bought) co_await ShowUpgrade(key, false);
    if (!bought.empty()) co_await Seconds(3);
}

Routine P001::ShowUpgrade(std::string key, bool isInit) {
    const auto objects = mUpgradeList.find(key);
    if (objects == mUpgradeList.end()) co_return;
    const int level = UpgradeData::instance().GetUpgrageLockLevel(key);
    const bool isTool = key == kPastry.tool || key == kGrill.tool;
    for (const Ref<UpGradeBase> object : objects->second) {
        if (std::ranges::count(EditorHideObject, object->node) > 0) object->node->SetActive(true);
        co_await (isTool ? object->RefreshOther(level, isInit) : object->Refresh(level, isInit));
    }
}

}  // namespace lk
