#include "game/progression/main_data.h"

#include <algorithm>

#include "engine/storage/prefs.h"

namespace lk {

namespace {

constexpr std::string_view kMainLevelKey = "MainLevel";
constexpr int kMostStars = 3;

std::string StarKey(int level) { return "MainLevelStar_" + std::to_string(level); }

}  // namespace

int MainData::GetMainLevel() const { return std::min(GetPassedLevel() + 1, kLastLevel); }

int MainData::GetPassedLevel() const { return std::clamp(Prefs::GetInt(kMainLevelKey, 1), 1, kLastLevel + 1) - 1; }

void MainData::SetMainLevel(int passedLevel) {
    if (passedLevel == GetMainLevel()) Prefs::SetInt(kMainLevelKey, passedLevel + 1);
}

int MainData::GetMainLevelStar(int level) const { return std::clamp(Prefs::GetInt(StarKey(level)), 0, kMostStars); }

void MainData::SetMainLevelStar(int level, int stars) {
    Prefs::SetInt(StarKey(level), stars);
    SetMainLevel(level);
    Prefs::Save();
}

}  // namespace lk
