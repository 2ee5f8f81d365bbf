// What the game asks about the screen, the channel, the language and the clock.
#pragma once

#include <cstdint>
#include <string>

namespace lk::GameUtil {

// The longest screen, as long side over short side, that needs no room for a notch.
inline constexpr float maxSafeAreaRatio = 2;

// How far close buttons and their like keep away from a notch.
float GetNotchScreenOffset();
// How much of a notched screen's long side lies beyond that ratio; 0 on other screens.
float GetNotchExcess(float maxRatio);
float GetScreenWidthScaleUnit(float refHeight);
bool IsIpad();

bool IsChannel(std::string_view name);
// The store-review build.
inline bool IsAuditChannel() { return IsChannel("AUDIT"); }
bool IsChinaAndroid();
bool IsChinese();

// Since 1970 by the local clock.
std::int64_t GetTimeStampL();
std::string GetTimeStamp();
std::string GetTimeStampMilliseconds();

}  // namespace lk::GameUtil
