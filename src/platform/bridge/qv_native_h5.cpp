/*
 * Connects the bridge interface to the functions that a web page host supplies. An action travels
 * as a number and one text through the h5_ functions, and an answer comes back as text or through
 * the stored callback. The constructor asks the host for its name, which GetChannelName later
 * turns into a channel. The device id and device type need no host: the id lives in Prefs and the
 * type follows from the shape of the screen.
 */
#include "platform/bridge/qv_native_h5.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/os.h"
#include "engine/os/screen.h"
#include "engine/storage/prefs.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/bridge/qv_vessa_helper.h"

namespace lk {

namespace {

// Renaming the key gives every existing player a new device id.
constexpr std::string_view kDeviceIdKey = "H5_DEVICE_ID";
constexpr float kBytesPerMegabyte = 1 << 20;

// Width over height, held upright. DeviceTypeOf compares with ==, so keep these as plain quotients
// and do not round them.
constexpr std::pair<float, const char*> kDevicesByAspect[] = {
    {2.0f / 3, "iPhone"},        {320.0f / 568, "iPhone5"},   {3.0f / 4, "iPad"},
    {1668.0f / 2388, "iPadPro"}, {1125.0f / 2436, "iPhoneX"}, {828.0f / 1792, "iPhoneXR"},
};

}  // namespace

// An empty answer or "0" leaves the name as it was, which is "browser" at first.
QVNative_H5::QVNative_H5() {
    const std::string platform = Ask(QVNativeAction::ACTION_RETSTR_WEBGL_PLATFORM);
    if (!platform.empty() && platform != "0") WebGL_Platform = Strings::ToLower(platform);
}

// Keeps the fraction: 1572864 bytes give "1.5MB".
std::string QVNative_H5::GetUsedMemoryInfoStr() {
    return fmt::format("{}MB", static_cast<float>(GetUsedMemorySize()) / kBytesPerMegabyte);
}

void QVNative_H5::CallAction_Void(int action, const std::string& param) { h5_callaction_void(action, param.c_str()); }

// A null answer must not reach std::string, which cannot be built from null.
std::string QVNative_H5::CallAction_Retstr(int action, const std::string& param) {
    const char* answer = h5_callaction_retstr(action, param.c_str());
    return answer ? answer : kAnswerWithoutHost;
}

void QVNative_H5::CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                           NativeCallback callback) {
    Log::Info("CallAction_Void_Callback: {}, param:{}", action, param);
    // Stored before the host is called, because the host may answer during the call. There is one
    // slot, so a new request replaces a callback still waiting.
    mPendingCallback = std::move(callback);
    h5_callaction_void_callback(action, callbackTag, param.c_str());
}

// A host named "abc" gives "ABC_H5".
std::string QVNative_H5::GetChannelName() {
    const bool isPlainBrowser = WebGL_Platform.empty() || WebGL_Platform == "browser";
    return isPlainBrowser ? "QORVEL_H5" : Strings::ToUpper(WebGL_Platform) + "_H5";
}

// The first call creates the id and saves it at once; later calls read the same one back.
std::string QVNative_H5::GetDeviceUID() {
    if (Prefs::GetString(kDeviceIdKey).empty()) {
        Prefs::SetString(kDeviceIdKey, Os::NewGuid());
        Prefs::Save();
    }
    return Prefs::GetString(kDeviceIdKey);
}

std::string QVNative_H5::GetDeviceType() { return DeviceTypeOf(Screen::Size()); }

// A screen of 1792 by 828 matches 828/1792 in the second comparison and is an "iPhoneXR". One of
// 750 by 1334 equals no entry and is "unknown".
std::string QVNative_H5::DeviceTypeOf(Vec2 screenSize) {
    for (const auto& [aspect, device] : kDevicesByAspect) {
        if (screenSize.x / screenSize.y == aspect || screenSize.y / screenSize.x == aspect) return device;
    }
    return "unknown";
}

void QVNative_H5::ShowBanner(Text adsId, char adSize, int x, int y) {
    if (IsStarted()) Log::Info("show ads.");
    QVNative::ShowBanner(adsId, adSize, x, y);
}

// A press that comes too soon after an accepted one is not counted.
void QVNative_H5::ShowInterstitialOnPlayButton() {
    if (QVVessaHelper::CanClick(kPlayClickKey, kPlayClickSeconds)) CountPlayButtonPress();
}

void QVNative_H5::OpenURL(Text url, bool) { Os::OpenUrl(url); }

void QVNative_H5::StartBanner() { throw std::logic_error("StartBanner is not implemented for HTML5"); }

void QVNative_H5::SaveLastScreenshotToSystemAlbum(Text) {
    throw std::logic_error("SaveLastScreenshotToSystemAlbum is not implemented for HTML5");
}

}  // namespace lk
