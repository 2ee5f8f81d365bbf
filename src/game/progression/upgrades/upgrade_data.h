// The upgrade levels of the restaurant's foods, tools and decorations.
#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "game/frame/state/data.h"

namespace lk {

class UpgradeData : public Data<UpgradeData> {
public:
    using Levels = OrderedMap<std::string, int>;

    static constexpr std::array UpgradeList{"Steamer", "Bun",    "BBQS",   "BBQ",   "Tea",
                                            "Plate",   "Pastry", "SugarS", "Sugar", "Tray"};
    static constexpr std::array UpgradeDecorateList{"DTable", "Counter", "CTable", "Table", "Wall", "Abacus"};

    // The levels of the game in which these two stations open.
    static constexpr int kPastryLevel = 3;
    static constexpr int kGrillLevel = 4;

    // 0 until the first-run defaults have been applied.
    int GetUpgrageLockLevel(std::string_view key) const;
    // The key of the present level's row: "Steamer_2", or "0" at level 0.
    std::string GetUpgradeLockLevelKey(std::string_view key) const;
    void SetUpgradwLockLevel(std::string_view key, int level);
    // Throws for a key that the category table lacks.
    static int MaxLevel(std::string_view key);

    // Once for each installation: everything starts at level 1.
    void InitDefaults();
    // The decorations that levels gave are owned like bought ones. Saves from before they were get theirs here.
    static void OwnGiftsOfDecoratedLevels();

    // Whether every food and tool is at its highest level. The variants leave out the stations that are still shut
    // before level 3, and before level 4.
    bool PropsFinishDown() const;
    bool PropsFinishDown3() const;
    bool PropsFinishDown4() const;

    // With the key, after every write of a level.
    Event<const std::string&> OnUpgradeDataChange;
    // What was bought while the upgrade popup was open. The restaurant empties it as it redraws those items.
    Levels ChangeKey;
};

}  // namespace lk
