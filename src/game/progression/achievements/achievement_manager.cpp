/*
 * Holds the achievement records for the whole run, and loads and saves them as one JSON text. The
 * first Instance call reads that text, or builds the records from the task table when nothing is
 * saved. IncreaseDoneNum and ReceiveAward find a record by its key and let it change itself; the
 * record then calls back into SaveData.
 */
#include "game/progression/achievements/achievement_manager.h"

#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/hud/common_ui.h"

namespace lk {

AchievementManager& AchievementManager::Instance() {
    static AchievementManager instance;
    return instance;
}

AchievementManager::AchievementManager() {
    const std::string saved = Prefs::GetString(saveKey);
    if (saved.empty()) {
        for (const TaskConfig& task : TaskConfigByte::Rows()) {
            // The count and both flags start from their defaults. A key that is not a number
            // throws here.
            achievementDatas.data.push_back(
                {.key = Strings::ParseInt(task.key).value(), .totalTime = task.times, .fkName = task.FKName});
        }
        // Called on this object directly: going through Instance() here would enter the static's
        // initialisation again, which is undefined.
        SaveData();
    } else if (auto read = FromJson<AchievementDatas>(saved)) {
        achievementDatas = std::move(*read);
        // A record whose task the table lacks is garbage: its cell would look up a row that is not there, and throw.
        std::erase_if(achievementDatas.data,
                      [](const AchievementData& record) { return !TaskConfigByte::Tem(record.key); });
    } else {
        // The list stays empty for this run, so no key finds a record, and SaveData returns before
        // it can overwrite the text.
        mIsSaveDamaged = true;
    }
}

void AchievementManager::IncreaseDoneNum(int key, int num) {
    AchievementData* achievement = FindData(key);
    if (!achievement) return;
    achievement->SetCurrentTime(achievement->currentTime + num);
    // Progress counts even while there is no CommonUI to show it.
    if (CommonUI::Instance) CommonUI::Instance->RefreshAchievementNew();
}

void AchievementManager::ReceiveAward(int key) {
    if (AchievementData* achievement = FindData(key)) achievement->SetIsReceive(true);
}

// The pointer leads into the vector, so it must not be kept across anything that adds or removes
// records.
AchievementData* AchievementManager::FindData(int key) {
    const auto found = std::ranges::find(achievementDatas.data, key, &AchievementData::key);
    return found == achievementDatas.data.end() ? nullptr : &*found;
}

bool AchievementManager::IsCompleted(int key) {
    const AchievementData* achievement = FindData(key);
    return achievement && achievement->isComplete;
}

bool AchievementManager::IsReceiveAward(int key) {
    const AchievementData* achievement = FindData(key);
    return achievement && achievement->isReceive;
}

bool AchievementManager::OwnNew() const {
    return std::ranges::any_of(achievementDatas.data,
                               [](const AchievementData& each) { return each.isComplete && !each.isReceive; });
}

// An empty list answers true, as all_of does.
bool AchievementManager::ReceiveAll() const {
    return std::ranges::all_of(achievementDatas.data, &AchievementData::isReceive);
}

void AchievementManager::SaveData() const {
    if (mIsSaveDamaged) return;
    Prefs::SetString(saveKey, ToJson(achievementDatas));
    Prefs::Save();
}

}  // namespace lk
