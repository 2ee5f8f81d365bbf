/*
 * Works out each answer afresh from the screen, the native bridge, the settings or the clock, and
 * caches nothing. Both notch measures are 0 outside the iPhone X series, whatever the screen's
 * shape.
 */
#include "game/frame/util/device.h"

#include "engine/core/log.h"
#include "engine/os/screen.h"
#include "engine/time/time.h"
#include "foundation/helpers/bool_text.h"
#include "foundation/settings/setting_asset.h"
#include "foundation/widgets/safe_area.h"
#include "platform/bridge/qv_native.h"

namespace lk::GameUtil {

namespace {

// Height over width, below which a screen counts as a tablet's.
constexpr float kTabletRatio = 1.6777778f;

constexpr std::array kChinaAndroidChannels{"AUDIT", "MEIZU",   "HUAWEI", "HUAWEI_GAME", "HIAPP",
                                           "M4399", "XIAOMI",  "ALI",    "WANDOUJIA",   "OPPO",
                                           "VIVO",  "TOUTIAO", "XYX233", "CHUANYIN",    "MMY"};

}  // namespace

// At 1125 by 2436 and a ratio of 2, this is 2436 - 2250 = 186 pixels. Sorting the sides makes it
// hold in either orientation, and a shorter screen gives 0, not a negative length.
float GetNotchExcess(float maxRatio) {
    if (!SafeAreaVUI::IsIphoneXSeries()) return 0;
    const Vec2 size = Screen::Size();
    return std::max(0.0f, std::max(size.x, size.y) - maxRatio * std::min(size.x, size.y));
}

float GetNotchScreenOffset() {
    if (!SafeAreaVUI::IsIphoneXSeries()) {
        Log::Info("IsNotchScreen:{}", BoolText(false));
        return 0;
    }
    const Vec2 size = Screen::Size();
    const float longSide = std::max(size.x, size.y), ratio = longSide / std::min(size.x, size.y);
    Log::Info("IsNotchScreen:{} realRatio:{}", BoolText(true), ratio);
    // This is half of what lies beyond the ratio: at 1125 by 2436 the ratio is about 2.165, and
    // the result about 93 pixels.
    if (ratio > maxSafeAreaRatio) return (1 - maxSafeAreaRatio / ratio) * longSide * 0.5f;
    Log::Info("IsNotchScreen:{}", BoolText(true));
    return 0;
}
float GetScreenWidthScaleUnit(float refHeight) { return Screen::Size().y / refHeight; }
// Takes height over width without sorting the sides, so it presumes portrait: 1536 by 2048 gives
// 1.33, a tablet, and 1080 by 1920 gives 1.78, not one.
bool IsIpad() { return Screen::Size().y / Screen::Size().x < kTabletRatio; }

bool IsChannel(std::string_view name) { return QVNative::Instance().GetChannelName() == name; }
bool IsChinaAndroid() { return std::ranges::count(kChinaAndroidChannels, QVNative::Instance().GetChannelName()) > 0; }
bool IsChinese() { return Settings().Language == SystemLanguage::Chinese; }

// To the nearest whole second, and from a half to the even one.
std::int64_t GetTimeStampL() {
    const std::int64_t millis = Time::LocalNow().ToMillis();
    // Division cuts toward zero, so a negative time with a remainder goes one second lower. That
    // keeps the rest from 0 to 999: -1500 becomes -2 and 500.
    const std::int64_t seconds = millis / 1000 - (millis % 1000 < 0), rest = millis - seconds * 1000;
    // 2500 gives 2, 3500 gives 4, and 2501 gives 3.
    return seconds + (rest > 500 || (rest == 500 && seconds % 2 != 0));
}
std::string GetTimeStamp() { return std::to_string(GetTimeStampL()); }
std::string GetTimeStampMilliseconds() { return std::to_string(Time::LocalNow().ToMillis()); }

}  // namespace lk::GameUtil
