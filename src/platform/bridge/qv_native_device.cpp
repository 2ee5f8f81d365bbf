// What the bridge knows about the application and the device, and the device's files and notifications.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/os/screen.h"
#include "engine/os/system_info.h"
#include "engine/time/time.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "platform/bridge/native_text.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk {

using namespace QVNativeAction;

namespace {

constexpr float kNotchlessAspect = 9.0f / 16;

constexpr std::string_view kReminderSound = "notifi.mp3";
// Hours of the day. Until waking the day before still counts, and no reminder comes after bedtime.
constexpr int kWakingHour = 6, kNoon = 12, kEvening = 18, kBedtime = 22;

// Only a path that starts with the folder is taken as it stands: a relative one that merely holds the folder's path
// somewhere would otherwise be written outside it, wherever the process happens to run.
std::string Rooted(std::string_view path) {
    // With the root "/data/app", "saves/a.bin" becomes "/data/app/saves/a.bin", while
    // "/data/app/a.bin" is returned unchanged.
    const std::string root = Platform::PERSISTENT_DATA_PATH();
    return FileHelper::StartsWithFolder(path, root) ? std::string(path) : fmt::format("{}/{}", root, path);
}

DateTime AtHour(DateTime day, int hour) { return {day.year, day.month, day.day, hour}; }

}  // namespace

std::string QVNative::GetThisAppVerName() { return SystemInfo::Get().appVersion; }
std::string QVNative::GetPackageName() { return Ask(_ACTION_RETSTR_GET_ANDROID_PACKAGENAME); }

const std::string& QVNative::CachedChannelName() {
    // An empty answer is not kept, so the next call asks again.
    if (mCachedChannelName.empty()) mCachedChannelName = GetChannelName();
    return mCachedChannelName;
}

void QVNative::UmengEvent(Text eventId, const std::vector<std::string>& values) {
    std::string text(eventId);
    for (const std::string& value : values) text += "," + value;
    Send(ACTION_VOID_UMENG, text);
}

void QVNative::PlayUIImpactFeedback(int type) { Send(_ACTION_VOID_UI_IMPACT_FEEDBACK, NativeText::Of(type)); }
void QVNative::ShowHuaweiSignInButton() { Send(_ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON); }
void QVNative::HideHuaweiSignInButton() { Send(_ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON); }

std::string QVNative::GetDeviceType() { return Ask(ACTION_RETSTR_GET_DEVICE_TYPE); }
std::string QVNative::GetDeviceModel() { return Ask(ACTION_RETSTR_GET_DEVICE_MODEL); }
std::string QVNative::GetGyrelBIStyleDeviceType() { return Ask(_ACTION_RETSTR_GET_GYRELBI_STYLE_DEVICE); }
std::string QVNative::GetDeviceOSFullname() { return Ask(_ACTION_RETSTR_GET_DEVICE_OS_FULLNAME); }
std::string QVNative::GetLocaleCountryCode() { return Ask(_ACTION_RETSTR_LOCALE_COUNTRY_CODE); }

std::string QVNative::GetDeviceUID() {
    const std::string id = Ask(ACTION_RETSTR_GET_IDFA_ORIGINAL);
    return id.empty() ? Ask(ACTION_RETSTR_GET_IDFV_ORIGINAL) : id;
}

// Judged by the screen's shape alone. An aspect of 0.46 lies below 9:16, which is 0.5625, and
// gives true; exactly 9:16 gives false.
bool QVNative::IsAndroidNotchSupport() { return Screen::Aspect() < kNotchlessAspect; }
bool QVNative::IsNetworkAvailable() { return Network::IsReachable(); }

bool QVNative::IsWifiNetworkAvailable() {
    return Network::GetReachability() == Reachability::ReachableViaLocalAreaNetwork;
}

// Doubled slashes are folded before Rooted looks at the path, so that they do not spoil its
// comparison with the root folder.
bool QVNative::IsPathExist(Text path) { return FileHelper::Exists(Rooted(Strings::Replace(path, "//", "/"))); }

bool QVNative::CreatePath(Text path) {
    if (!IsPathExist(path)) FileHelper::ConfirmDirectory(Rooted(path));
    return true;
}

// The result ends with a slash, so a file name can be added directly. "saves" creates the folder
// and gives the root plus "/saves/"; an empty name creates nothing and gives the root plus "/".
std::string QVNative::GetWritableFolderPath(Text folder) {
    const std::string path = fmt::format("{}/{}", Platform::PERSISTENT_DATA_PATH(), folder);
    if (!folder.empty()) FileHelper::ConfirmDirectory(path);
    return path.ends_with('/') ? path : path + "/";
}

bool QVNative::WriteFile(Text path, Text bytes) {
    FileHelper::WriteBytesToFile(Rooted(path), bytes);
    return true;
}

std::optional<std::string> QVNative::ReadFile(Text path) {
    const std::string file = Rooted(path);
    std::optional<std::string> bytes = FileHelper::ReadBytes(file);
    // The log names the rooted path, which shows where a relative path was really looked for.
    if (!bytes) Log::Error("FILE NOT EXIST:{}", file);
    return bytes;
}

std::optional<std::string> QVNative::ReadFileString(Text path) {
    const std::optional<std::string> bytes = ReadFile(path);
    // A failed read stays an empty optional, so callers can tell it from an empty text.
    return bytes ? std::optional(FileHelper::AsText(*bytes)) : std::nullopt;
}

void QVNative::DeleteFile(Text path) { FileHelper::DeleteFile(Rooted(path)); }

void QVNative::RegisterNotification() { Send(ACTION_VOID_REGISTER_NOFITIFCATION); }
void QVNative::ClearAllLocalNotifications() { Send(_ACTION_VOID_LOCAL_NOTIFI_CLEARALL); }

void QVNative::AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName) {
    Send(_ACTION_VOID_LOCAL_NOTIFI_ADD, NativeText::Join("|", notifiText, waitSecond, clearAllNotifi, soundFileName));
}

// Plans seven reminders: one for the next day, three at noon and three in the evening. It clears
// none of the earlier ones, so a second call adds seven more unless ClearAllLocalNotifications
// runs first.
void QVNative::AddCommonLocalNotifications(Text morrowMsg, Text day357Msg, Text day468Msg) {
    const DateTime now = Time::LocalNow();
    const auto remind = [&](Text choices, DateTime when) {
        // The native layer gets a delay and not a time of day; the division drops the part of a
        // second.
        const std::int64_t seconds = (when.ToMillis() - now.ToMillis()) / 1000;
        // The flag for clearing must be false here, as each reminder would otherwise ask to remove
        // those added just before it.
        AddLocalNotification(getRandomString(choices), static_cast<float>(seconds), false, kReminderSound);
    };
    // At 03:00 on the 10th, today is the 9th, so the first noon reminder falls on the 11th. At
    // 08:00 on the 10th it falls on the 12th.
    const DateTime today = now.AddDays(now.hour < kWakingHour ? -1 : 0);
    const bool isNight = now.hour < kWakingHour || now.hour > kBedtime;

    // At 15:20 on the 10th this gives 15:20 on the 11th. At 23:00 on the 10th it gives 22 o'clock
    // on the 11th, and at 03:00 on the 10th, 22 o'clock on the same date.
    remind(morrowMsg, isNight ? AtHour(today.AddDays(1), kBedtime) : now.AddDays(1));
    // The offsets count from today. With today as day 1, the offsets 2, 4 and 6 are the days 3, 5
    // and 7 of the parameter's name, and 3, 5 and 7 below are the days 4, 6 and 8.
    for (const int days : {2, 4, 6}) remind(day357Msg, AtHour(today.AddDays(days), kNoon));
    for (const int days : {3, 5, 7}) remind(day468Msg, AtHour(today.AddDays(days), kEvening));
}

// Picks one entry of a list separated by "|||": "Hi|||Play" gives "Hi" or "Play". Each reminder
// draws for itself, so the same text can come more than once.
std::string QVNative::getRandomString(Text choices) {
    const std::vector<std::string> entries = Strings::Split(choices, "|||");
    return Random::Pick(entries);
}

}  // namespace lk
