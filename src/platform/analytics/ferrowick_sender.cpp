/*
 * Collects event texts in mBatch and posts them as one signed request once the gap has passed, or
 * posts a text at once without touching the batch. One batch at most is in flight: mIsSending
 * marks it, and what SaveJson gets meanwhile goes to mWaiting. Each way a batch's Post can end has
 * to reach ResetSend, which clears the mark and makes mWaiting the batch; otherwise no batch would
 * be posted again.
 */
#include "platform/analytics/ferrowick_sender.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "engine/time/time.h"
#include "platform/analytics/broken_network_log.h"
#include "platform/analytics/ferrowick_format.h"
#include "platform/analytics/ferrowick_setting_asset.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

constexpr size_t kAnswerLimit = 64 << 10;

const FerrowickSettingAsset& Setting() { return FerrowickSettingAsset::Instance(); }

// Logs the outcome of a post, and answers whether it is worth another attempt.
bool ShouldRetry(const WebRequest& request, const std::string& body) {
    // Of the network errors only a time-out is worth another attempt, and of the statuses only
    // 5xx: 503 / 100 is 5, 404 / 100 is 4. A 200 with a body is logged as an error but not sent
    // again.
    if (request.IsNetworkError()) {
        Log::Info("FK error is :{}", request.Error());
        return request.Error() == Http::kTimeoutError;
    }
    const bool serverFailed = request.Status() / 100 == 5;
    if (request.Status() != 200) {
        Log::Info("FK Server error{} is :{},{}", serverFailed ? 1 : 2, request.Status(), request.Body());
    } else if (request.Body().empty()) {
        Log::Info("<color=#00FF00>FK request successed:</color>{}", body);
    } else {
        Log::Info("FK Server response error is:{}", request.Body());
    }
    return serverFailed;
}

}  // namespace

void FerrowickSender::SaveJson(const std::string& event) {
    std::string& batch = mIsSending ? mWaiting : mBatch;
    batch += batch.empty() ? event : "," + event;
}

void FerrowickSender::DoSend(const std::string& events, bool needServerCallBack) {
    const std::string url(Strings::Trim(FerrowickSettingAsset::FerrowickUrl() + Setting().appID));
    // The body is built once here, so a retry repeats the same text.
    Routines::Start(this, Post(url, MakeBody(events), events, needServerCallBack, 0));
}

void FerrowickSender::Resend(const std::string& events) {
    Log::Info("<color=#00FF00>RESEND-TRACK-FK-EVENT:</color>\n{}", events);
    DoSend(events);
}

void FerrowickSender::Tick() {
    if (mIsSending || mBatch.empty()) return;
    // Ticks count only while no batch is in flight, so events held in mWaiting wait a full gap
    // after ResetSend. At 50 ticks a second, a gap of 2 would be 100 ticks.
    if (static_cast<float>(++mTicksWaited) >= Setting().sendGapTime * Time::kTicksPerSecond) TimeSend();
}

void FerrowickSender::TimeSend() {
    if (mIsSending || mBatch.empty()) return;
    mTicksWaited = 0;
    // Marked before the post starts: with no network, Post reaches ResetSend without ever waiting,
    // and a mark set afterwards would stay.
    mIsSending = true;
    DoSend(std::exchange(mBatch, {}), true);
}

Routine FerrowickSender::Post(std::string url, std::string json, std::string events, bool needServerCallBack,
                              int sendNum) {
    Log::Info("POST网络状态:{}", EnumName(Network::GetReachability()));
    if (!Network::IsReachable()) {
        // The queue gets the bare events, not the body, because Resend builds a new body around
        // them.
        BrokenNetworkLog::AddNewLog(std::move(events));
        if (needServerCallBack) ResetSend();
        co_return Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", json);
    }
    Log::Info("{}", json);
    const HttpRequest post{
        .url = url,
        .body = json,
        .headers = {{"Content-Type", "application/json"}, {"sign", FerrowickFormat::Sign(json, Setting().appKey)}},
        .timeout = static_cast<float>(Setting().timeOut),
        .stallTimeout = 0,
    };
    const WebRequest request = WebRequest::Send(post, kAnswerLimit);
    co_await request;
    if (ShouldRetry(request, json)) {
        CheckResend(std::move(url), std::move(json), std::move(events), needServerCallBack, sendNum);
    } else if (needServerCallBack) {
        ResetSend();
    }
}

void FerrowickSender::CheckResend(std::string url, std::string json, std::string events, bool needServerCallBack,
                                  int sendNum) {
    // With resendNum 2, the first failure has sendNum 0, and 1 < 2 posts again; the second has 1,
    // and 2 < 2 ends it. The mark stays set between attempts, so new events keep going to
    // mWaiting.
    if (sendNum + 1 < Setting().resendNum) {
        Log::Info("FK Resend");
        Routines::Start(this,
                        Post(std::move(url), std::move(json), std::move(events), needServerCallBack, sendNum + 1));
        return;
    }
    if (needServerCallBack) ResetSend();
    Log::Info("Stop FK Resend");
}

void FerrowickSender::ResetSend() {
    mIsSending = false;
    // Overwriting mBatch loses nothing: TimeSend emptied it, and SaveJson leaves it alone while
    // the mark is set.
    mBatch = std::exchange(mWaiting, {});
}

std::string FerrowickSender::MakeBody(const std::string& events) {
    if (!mUid) mUid = QVNative::Instance().GetDeviceUID();
    return FerrowickHead{
        .uid = *mUid,
        .facebookId = Setting().useSdk ? Setting().facebookId : "",
        .adjustId = Setting().useSdk ? Setting().androidAdjustId : "",
        .timezone = FerrowickFormat::TimeZone(Time::UtcOffsetSeconds()),
        .events = events,
    }
        .ToJson();
}

void FerrowickSender::TrackDomesticActiveUser() {
    QVNative& bridge = QVNative::Instance();
    // The signature covers this text alone, from the appID on and with the values escaped, not the
    // address before it. "Android 12" is sent as "12".
    const std::string query =
        fmt::format("{}?id={}&network={}&country=CN&deviceName={}&osName=android&osVersion={}", Setting().appID,
                    Http::Escape(bridge.GetDeviceUID()), Http::Escape(bridge.GetChannelName()),
                    Http::Escape(bridge.GetGyrelBIStyleDeviceType()),
                    Http::Escape(Strings::Replace(bridge.GetDeviceOSFullname(), "Android ", "")));
    const std::string url = Setting().domesticActiveUrl() + query;
    Log::Info("Domestic Install Request URL : {}", url);
    Routines::Start(this, Get(url, FerrowickFormat::Sign(query, Setting().appKey)));
}

// A failure is only logged; unlike an event, this request is not put in the offline queue.
Routine FerrowickSender::Get(std::string url, std::string sign) {
    const WebRequest request =
        WebRequest::Send({.url = std::string(Strings::Trim(url)), .headers = {{"sign", sign}}}, kAnswerLimit);
    co_await request;
    if (request.Succeeded()) co_return Log::Info("FK Get Method succeeds.");
    Log::Info("FK Get Method Error is {}", request.Error());
}

}  // namespace lk
