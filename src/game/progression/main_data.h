// The player's progress through the levels, and the level to play next.
#pragma once

#include "game/frame/state/data.h"

namespace lk {

class MainData : public Data<MainData> {
public:
    static constexpr int kLastLevel = 20;
    // The row of the level table that holds the closing story.
    static constexpr int kClosingStoryRow = kLastLevel + 1;

    // The highest level that is unlocked.
    int GetMainLevel() const;
    // The highest level that has been passed; 0 for none.
    int GetPassedLevel() const;
    // Unlocks the next level, if `passedLevel` is the highest so far.
    void SetMainLevel(int passedLevel);
    int GetMainLevelStar(int level) const;
    // Records a pass. Its stars replace those of an earlier one, even if they are fewer.
    void SetMainLevelStar(int level, int stars);

    // The level that the restaurant plays next; 0 until the map has chosen one. Not saved.
    int LevelLock = 0;
    // Returns from the restaurant to the home page in this run.
    int PlayP001Count = 0;
};

}  // namespace lk
