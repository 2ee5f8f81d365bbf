#include "game/frame/state/game_data_manager.h"

#include "engine/storage/prefs.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/device.h"

namespace lk::GameDataManager {

namespace {

constexpr std::string_view kCoinKey = "GameCoinNumber";
constexpr std::string_view kPearlKey = "GamePearlNumber";
constexpr std::string_view kPageKey = "curRunGameName";

int Balance(std::string_view key) { return GameUtil::IsAuditChannel() ? MAX_HEART : Prefs::GetInt(key); }

}  // namespace

int GetCoinNumber() { return Balance(kCoinKey); }
int GetPearlNumber() { return Balance(kPearlKey); }
// A balance changes at a bill, a daily bonus, a draw or a purchase. It is saved at the end of the tick, together with
// whatever the tick gave or took for it, so that a reward is not lost when the game ends before the store's next save.
void SetCoinNumber(int number) {
    Prefs::SetInt(kCoinKey, number);
    Prefs::Save();
}

void SetPearlNumber(int number) {
    Prefs::SetInt(kPearlKey, number);
    Prefs::Save();
}

void setRunPageName(std::string_view name) { PrefStoreEx::SetString(kPageKey, name); }
std::string getRunPageName() { return PrefStoreEx::GetString(kPageKey); }

}  // namespace lk::GameDataManager
