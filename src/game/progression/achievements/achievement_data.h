// One achievement, which counts up to its target and then waits for its reward to be received.
#pragma once

#include <string>
#include <vector>

namespace lk {

class Fields;

// The keys of the task table, by what they count.
namespace AchievementKey {
inline constexpr int kGuestPaid = 1;
inline constexpr int kOutfitFinished = 2;
inline constexpr int kVipPaid = 3;
inline constexpr int kGuestLost = 4;
inline constexpr int kThreeStars = 5;
inline constexpr int kRareCardFull = 6;
inline constexpr int kTenDraw = 7;
inline constexpr int kLevelTenPassed = 8;
}  // namespace AchievementKey

struct AchievementData {
    int key = 0;
    // The target, and with `currentTime` a count of events.
    int totalTime = 0;
    // Its name in analytics events.
    std::string fkName;
    bool isReceive = false;
    bool isComplete = false;
    int currentTime = 0;

    // Both report and save. A count that has reached the target no longer changes.
    void SetCurrentTime(int count);
    void SetIsReceive(bool received);

    void Describe(Fields& f);
};

// What is saved.
struct AchievementDatas {
    std::vector<AchievementData> data;

    void Describe(Fields& f);
};

}  // namespace lk
