#include "game/progression/upgrades/upgrade_data.h"

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/progression/main_data.h"

namespace lk {

namespace {

bool AreFinishedExcept(std::initializer_list<std::string_view> skipped) {
    return std::ranges::all_of(UpgradeData::UpgradeList, [&](std::string_view key) {
        return std::ranges::count(skipped, key) > 0 ||
               UpgradeData::instance().GetUpgrageLockLevel(key) == UpgradeData::MaxLevel(key);
    });
}

bool HasReached(int level) { return MainData::instance().GetMainLevel() >= level; }

}  // namespace

// A damaged level outside the table would name a row "<key>_<level>" that is not there, and its lookup would throw.
int UpgradeData::GetUpgrageLockLevel(std::string_view key) const {
    const int least = Prefs::GetInt(PrefKeys::kUpgradeDefault) == 0 ? 0 : 1;
    return std::clamp(Prefs::GetInt(key), least, MaxLevel(key));
}

std::string UpgradeData::GetUpgradeLockLevelKey(std::string_view key) const {
    const int level = GetUpgrageLockLevel(key);
    return level == 0 ? "0" : fmt::format("{}_{}", key, level);
}

void UpgradeData::SetUpgradwLockLevel(std::string_view key, int level) {
    Prefs::SetInt(key, level);
    // Its price has been saved already: a level paid for would be lost if the game were closed before the next save.
    Prefs::Save();
    OnUpgradeDataChange.Raise(std::string(key));
}

int UpgradeData::MaxLevel(std::string_view key) {
    return Strings::ParseInt(UpgradeCategoryConfigByte::At(key).itemsCount).value();
}

// The mark can be lost to damage while the levels are still there: a level that is saved already is kept, or the
// levels bought would go back to 1.
void UpgradeData::InitDefaults() {
    if (Prefs::GetInt(PrefKeys::kUpgradeDefault) != 0) return;
    const auto startAtOne = [this](std::string_view key) {
        if (Prefs::GetInt(key) < 1) SetUpgradwLockLevel(key, 1);
    };
    for (const char* item : UpgradeList) startAtOne(item);
    for (const std::string decoration : UpgradeDecorateList) {
        VNGameManagerTessel::setItemGetted(decoration + "_1");
        startAtOne(decoration);
    }
    Prefs::SetInt(PrefKeys::kUpgradeDefault, 1);
}

void UpgradeData::OwnGiftsOfDecoratedLevels() {
    const int decorated = std::min(PrefStoreEx::GetInt(PrefKeys::kDecoratedLevel), MainData::instance().GetMainLevel());
    for (const GuestConfig& row : GuestConfigByte::Rows()) {
        if (row.UnlockDecoration <= 0 || Strings::ParseInt(row.key).value_or(0) > decorated) continue;
        for (const std::string decoration : UpgradeDecorateList) {
            const std::string gift = fmt::format("{}_{}", decoration, row.UnlockDecoration);
            if (!VNGameManagerTessel::isItemGetted(gift)) VNGameManagerTessel::setItemGetted(gift);
        }
    }
}

bool UpgradeData::PropsFinishDown() const { return AreFinishedExcept({}); }

bool UpgradeData::PropsFinishDown3() const {
    return HasReached(kPastryLevel) ? PropsFinishDown() : AreFinishedExcept({"BBQ", "BBQS", "Pastry", "Plate"});
}

bool UpgradeData::PropsFinishDown4() const {
    return HasReached(kGrillLevel) ? PropsFinishDown() : AreFinishedExcept({"BBQ", "BBQS"});
}

}  // namespace lk
