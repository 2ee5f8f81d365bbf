#include "game/progression/main_data.h"

#include <algorithm>

#include "engine/storage/prefs.h"

namespace lk {

namespace {

constexpr std::string_view kMainLevelKey = "MainLevel";
// The highest level whose unlocking the map has shown.
constexpr std::string_view kShownUnlockKey = "MainDataLockLevel";

std::string StarKey(int level) { return "MainLevelStar_" + std::to_string(level); }

// What the other keys prove passed: a level with stars, and the one before the last whose unlocking was shown.
int ProvenPassedLevel() {
    int passed = 0;
    for (int level = 1; level <= MainData::kLastLevel; ++level) {
        if (Prefs::GetInt(StarKey(level)) > 0) passed = level;
    }
    if (const auto shown = Prefs::FindInt(kShownUnlockKey)) {
        passed = std::max(passed, std::clamp(*shown, 1, MainData::kLastLevel) - 1);
    }
    return passed;
}

}  // namespace

int MainData::GetMainLevel() const { return std::min(GetPassedLevel() + 1, kLastLevel); }

// A damaged "MainLevel" reads as missing, and never takes back what the other keys prove.
int MainData::GetPassedLevel() const {
    const int saved = std::clamp(Prefs::FindInt(kMainLevelKey).value_or(1), 1, kLastLevel + 1) - 1;
    return std::max(saved, ProvenPassedLevel());
}

void MainData::SetMainLevel(int passedLevel) {
    if (passedLevel == GetMainLevel()) Prefs::SetInt(kMainLevelKey, passedLevel + 1);
}

int MainData::GetMainLevelStar(int level) const { return Prefs::GetInt(StarKey(level)); }

// The unlocking goes first: once the stars are written, they prove the level passed already.
void MainData::SetMainLevelStar(int level, int stars) {
    SetMainLevel(level);
    Prefs::SetInt(StarKey(level), stars);
    Prefs::Save();
}

}  // namespace lk
