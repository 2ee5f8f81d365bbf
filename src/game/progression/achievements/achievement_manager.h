// The player's achievements: one for each row that the task table had at the first run.
#pragma once

#include "game/progression/achievements/achievement_data.h"

namespace lk {

class AchievementManager {
public:
    static constexpr const char* saveKey = "achievementData";
    static constexpr const char* achievementDataEvent = "achievement";

    // The first call loads the list.
    static AchievementManager& Instance();

    // A key without a record does nothing, and answers null or false.
    void IncreaseDoneNum(int key, int num = 1);
    void ReceiveAward(int key);
    AchievementData* FindData(int key);
    static int GetDoneNum(const AchievementData* data) { return data ? data->currentTime : 0; }
    bool IsCompleted(int key);
    bool IsReceiveAward(int key);

    // Some reward waits to be received.
    bool OwnNew() const;
    // No reward is left to earn or to receive.
    bool ReceiveAll() const;

    void SaveData() const;

    AchievementDatas achievementDatas;

private:
    AchievementManager();

    // The saved text could not be read. It is kept as it is, for a version that can.
    bool mIsSaveDamaged = false;
};

}  // namespace lk
