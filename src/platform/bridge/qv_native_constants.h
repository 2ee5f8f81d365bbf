// Values that travel inside the texts of the bridge's calls.
#pragma once

#include <string_view>

namespace lk::QVNativeConstants {

// Sizes are single characters because a size query sends exactly one character as its text.
inline constexpr char ADSIZE_BANNER = '1';
inline constexpr char ADSIZE_IAB_MRECT = '2';
inline constexpr char ADSIZE_IAB_BANNER = '3';
inline constexpr char ADSIZE_IAB_LEADERBOARD = '4';
inline constexpr char ADSIZE_BANNER_AUTO = '5';

// Negative values are codes, not coordinates. The two axes reuse them: -1 is left for x but top
// for y.
inline constexpr int ADPOS_X_LEFT = -1;
inline constexpr int ADPOS_X_CENTER = -2;
inline constexpr int ADPOS_Y_TOP = -1;
inline constexpr int ADPOS_Y_BOTTOM = -2;

// Here -1 means right or bottom, the reverse of the ad positions above, so the two sets cannot be
// exchanged.
inline constexpr int MOREGAME_BUTTON_POS_X_RIGHT = -1;
inline constexpr int MOREGAME_BUTTON_POS_Y_BOTTOM = -1;
inline constexpr char MOREGAME_TEXT_HIDE = '0';
inline constexpr char MOREGAME_TEXT_COLOR_WHITE = '1';
inline constexpr char MOREGAME_TEXT_COLOR_BLACK = '2';

// Orientations are texts, so compare them as texts and not with the numbers.
inline constexpr std::string_view DEVICE_ORIENTATION_UNKNOWN = "0";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEUP = "1";
inline constexpr std::string_view DEVICE_ORIENTATION_FACEDOWN = "2";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeLeft = "3";
inline constexpr std::string_view DEVICE_ORIENTATION_LandscapeRight = "4";
inline constexpr std::string_view DEVICE_ORIENTATION_Portrait = "5";
inline constexpr std::string_view DEVICE_ORIENTATION_PortraitUpsideDown = "6";

}  // namespace lk::QVNativeConstants
