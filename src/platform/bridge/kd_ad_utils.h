// Asks the native layer for an interstitial at a named moment of the game; it decides whether to show one.
#pragma once

#include <string>

namespace lk::KDAdUtils {

inline constexpr int ACTION_VOID_SHOW_CHARTBOOST = 2000;
inline constexpr int ACTION_VOID_SET_AD_SWITCH = 2100;

enum class ChartboostLevel {
    LEVEL_START_UP,
    LEVEL_CLICK_PLAY_BUTTON,
    LEVEL_RESUME,
    LEVEL_PICTURE,
    LEVEL_LOADING_IN_GAME,
    LEVEL_LOADING_OUT_GAME,
};

void CallAction_Void(int action, const std::string& param);
void ShowChartboost(ChartboostLevel location);
void SetAdSwitch(const std::string& switchTag);

}  // namespace lk::KDAdUtils
