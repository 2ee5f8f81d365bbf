#include "modules/promote/client/report_queue.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "modules/promote/client/promote_requests.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote {

namespace {

constexpr std::string_view kSeparator = "+++";
// The same to a reader of JSON. It starts and ends with an escape, so that no neighbouring plus makes three again.
constexpr std::string_view kEscapedSeparator = R"(\u002b\u002b\u002b)";

}  // namespace

std::string TimeZoneText(int utcOffsetSeconds) {
    const int hours = utcOffsetSeconds / 3600;
    return fmt::format("{}+{:02}:00", hours < 0 ? "-" : "", std::abs(hours));
}

void ReportQueue::ReportAd(ReportRequestModel report) {
    QVNative& native = QVNative::Instance();
    report.udid = native.GetDeviceUID();
    report.appId = native.GetAppBundleID();
    report.deviceType = "IOS";
    report.channel = native.GetChannelName();
    report.version = native.GetThisAppVerName();
    report.localTime = Time::LocalNow().Format("yyyy-MM-dd HH:mm:ss");
    report.localTimeZone = TimeZoneText(Time::UtcOffsetSeconds());

    if (mReportLog.size() >= SaveMaxNum) mReportLog.pop_front();
    mReportLog.push_back(Strings::Replace(ToJson(report), kSeparator, kEscapedSeparator));
    mNeedToSave = true;
}

Routine ReportQueue::SendSome() {
    if (mReportLog.empty()) co_return;
    if (!Network::IsReachable()) {
        if (mNeedToSave) SaveReportLog();
        co_return;
    }
    for (size_t left = std::min(mReportLog.size(), SendNumPer); left > 0; --left) {
        std::string report = std::move(mReportLog.front());
        mReportLog.pop_front();
        co_await Report::Resend(QVNative::Instance().GetAppBundleID(), std::move(report));
    }
    SaveReportLog();
}

void ReportQueue::InitReportLog() {
    std::ranges::move(Strings::SplitNonEmpty(Prefs::GetString(MORE_GAME_REPORT_EVENT), kSeparator),
                      std::back_inserter(mReportLog));
}

void ReportQueue::SaveReportLog() {
    mNeedToSave = false;
    std::string saved;
    for (const std::string& report : mReportLog) saved.append(report).append(kSeparator);
    Prefs::SetString(MORE_GAME_REPORT_EVENT, saved);
    Prefs::Save();
}

}  // namespace lk::QVPromote
