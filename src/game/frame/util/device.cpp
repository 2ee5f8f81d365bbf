#include "game/frame/util/device.h"

#include "engine/os/screen.h"
#include "engine/time/time.h"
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

float GetNotchExcess(float maxRatio) {
    if (!SafeAreaVUI::IsIphoneXSeries()) return 0;
    const Vec2 size = Screen::Size();
    return std::max(0.0f, std::max(size.x, size.y) - maxRatio * std::min(size.x, size.y));
}

float GetNotchScreenOffset() { return GetNotchExcess(maxSafeAreaRatio) / 2; }
float GetScreenWidthScaleUnit(float refHeight) { return Screen::Size().y / refHeight; }
bool IsIpad() { return Screen::Size().y / Screen::Size().x < kTabletRatio; }

bool IsChannel(std::string_view name) { return QVNative::Instance().GetChannelName() == name; }
bool IsChinaAndroid() { return std::ranges::count(kChinaAndroidChannels, QVNative::Instance().GetChannelName()) > 0; }
bool IsChinese() { return Settings().Language == SystemLanguage::Chinese; }

// Whole seconds: one that has begun is not counted yet.
std::int64_t GetTimeStampL() { return Time::LocalNow().ToMillis() / 1000; }
std::string GetTimeStamp() { return std::to_string(GetTimeStampL()); }
std::string GetTimeStampMilliseconds() { return std::to_string(Time::LocalNow().ToMillis()); }

}  // namespace lk::GameUtil
