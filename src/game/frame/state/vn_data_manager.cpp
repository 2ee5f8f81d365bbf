/*
 * Gives names to single entries of PrefStoreEx, so each setter here saves at once. Flags are kept
 * as the numbers 1 and 0, counters as plain numbers, and the last time as text.
 */
#include "game/frame/state/vn_data_manager.h"

#include "engine/storage/saved_count.h"
#include "engine/time/time.h"
#include "game/frame/page/p_base.h"
#include "game/frame/state/pref_store_ex.h"

namespace lk::VNDataManager {

namespace {

constexpr std::string_view kSignDays = "Get_Sign_Days";
constexpr std::string_view kRunGameCount = "RunGameCount";
constexpr std::string_view kTutorialMode = "tutorialMode";
constexpr std::string_view kNewGuide = "Is_New_Guide";
constexpr std::string_view kShowGameUI = "is_show_game_ui";
constexpr std::string_view kTimePending = "MiniGameTimePending";
constexpr std::string_view kLastTime = "LastTime";

// A key that was never stored reads as 0, so each flag starts out false.
bool Flag(std::string_view key) { return PrefStoreEx::GetInt(key) == 1; }
void CountUp(std::string_view key) { PrefStoreEx::SetInt(key, OneMore(PrefStoreEx::GetInt(key))); }

}  // namespace

int GetSignDays() { return PrefStoreEx::GetInt(kSignDays); }
void AddSignDays() { CountUp(kSignDays); }
void AddRunGameCount() { CountUp(kRunGameCount); }
bool IsShowDialyBounds() {
    // The run count tells the first run, so it has to be raised before this is asked. At 1 the
    // answer depends on the last page being P001; at 0, 2 or more it is true at once.
    return PrefStoreEx::GetInt(kRunGameCount) != 1 || PBase::s_lastGameNumber == PageNumber::P001;
}

bool IsCompleteTutorialMode() { return Flag(kTutorialMode); }
void SetIsCompleteTutorialMode(bool isComplete) { PrefStoreEx::SetInt(kTutorialMode, isComplete); }
bool IsCompleteNewGuide() { return Flag(kNewGuide); }
void CompleteNewGuide() { PrefStoreEx::SetInt(kNewGuide, 1); }
bool GetShowMainGameUI() { return Flag(kShowGameUI); }
void SetShowMainGameUI(bool isShow) { PrefStoreEx::SetInt(kShowGameUI, isShow); }
bool GetIsMiniGameTimePending() { return Flag(kTimePending); }
void SetIsMiniGameTimePending(bool isPending) { PrefStoreEx::SetInt(kTimePending, isPending); }

// The default is worked out at each call and not stored, so until SetLastTime is called the answer
// moves on with the clock.
std::string GetLastTime() { return PrefStoreEx::GetString(kLastTime, Time::LocalNow().Format("yyyy-MM-dd HH:mm:ss")); }
void SetLastTime(std::string_view time) { PrefStoreEx::SetString(kLastTime, time); }

}  // namespace lk::VNDataManager
