/*
 * Takes one record from counting to complete to received. Each change saves the whole list through
 * the manager, and the two milestones are also reported to analytics.
 */
#include "game/progression/achievements/achievement_data.h"

#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/achievements/achievement_manager.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk {

namespace {

// The numbers 0 and 1 go out with the event, so the order of the names matters.
enum class Milestone { Completed, Received };

void Report(Milestone milestone, const std::string& name) {
    FerrowickHelper::Instance()->Track(AchievementManager::achievementDataEvent, static_cast<int>(milestone), name,
                                       Prefs::GetFloat(PrefKeys::kTotalGameTime));
}

}  // namespace

void AchievementData::SetCurrentTime(int count) {
    // Keeps completion from being reported twice. The count may end above the target: 4 of 5 plus
    // 3 is stored as 7, and later calls change nothing.
    if (currentTime >= totalTime) return;
    currentTime = count;
    if (count >= totalTime) {
        isComplete = true;
        Report(Milestone::Completed, fkName);
    }
    AchievementManager::Instance().SaveData();
}

void AchievementData::SetIsReceive(bool received) {
    isReceive = received;
    Report(Milestone::Received, fkName);
    AchievementManager::Instance().SaveData();
}

void AchievementData::Describe(Fields& f) {
    f("key", key);
    f("totalTime", totalTime);
    f("fkName", fkName);
    f("isReceive", isReceive);
    f("isComplete", isComplete);
    f("currentTime", currentTime);
}

void AchievementDatas::Describe(Fields& f) { f("data", data); }

}  // namespace lk
