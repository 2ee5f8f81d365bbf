/*
 * Turns each tracked call into a numbered event text and decides where it goes: into the sender's
 * batch, out in a request of its own, or into the offline queue. Track and TrackJust both go
 * through Record, which returns a text only when it can be sent now. Start-up has to come first,
 * since Accepts refuses events until mIsInitialized is set. Pauses, resumes and a one-second timer
 * drive the sessions: their length runs from mSessionStart, while their index and last end are
 * kept in Prefs for the next run.
 */
#include "platform/analytics/ferrowick_helper.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/os/system_info.h"
#include "engine/storage/prefs.h"
#include "engine/storage/saved_count.h"
#include "platform/analytics/broken_network_log.h"
#include "platform/analytics/ferrowick_format.h"
#include "platform/analytics/ferrowick_setting_asset.h"
#include "platform/bridge/qv_native.h"

namespace lk {

using namespace FKEvent;

namespace {

constexpr std::string_view kInstalledKey = "_FK_INSTALL";
constexpr std::string_view kSeqKey = "FerrowickSeq";
constexpr int kLastSeq = 1'000'000;
// Some systems report a resume of their own at launch, right beside the game's.
constexpr std::int64_t kDoubleResumeMillis = 2000;

void SaveInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

void BeginNextSession() {
    SaveInt(FerrowickHelper::SESSION_INDEX_KEY, OneMore(Prefs::GetInt(FerrowickHelper::SESSION_INDEX_KEY)));
}

}  // namespace

// Starting

template <class T>
Routine HelperBase<T>::InitializeAsync(Hooks hooks) {
    return StartUp(std::move(hooks), true);
}

template <class T>
void HelperBase<T>::Initialize(Hooks hooks) {
    // Stops a second call before it adds the ad handlers below again, which the check in StartUp
    // alone would not prevent.
    if (mIsInitialized) return;
    this->Start(StartUp(std::move(hooks), false));
    // isZEF has to be set before this call to have an effect. Only this way of starting follows
    // the ads: InitializeAsync leaves both flags alone.
    if (isZEF) return;
    QVNative& bridge = QVNative::Instance();
    bridge.OnInterstitialStart.Add(this, [this] { isPlayingInterstitial = true; });
    bridge.OnInterstitialClose.Add(this, [this] { isPlayingInterstitial = false; });
    bridge.OnRewardedVideoStart.Add(this, [this] { isPlayingRewardedVideo = true; });
    bridge.OnRewardedVideoClose.Add(this, [this] { isPlayingRewardedVideo = false; });
}

template <class T>
Routine HelperBase<T>::StartUp(Hooks hooks, bool spreadOverFrames) {
    // Set before anything is tracked, because the events of the start-up itself go through Accepts
    // too.
    if (std::exchange(mIsInitialized, true)) co_return;
    const FerrowickSettingAsset& setting = FerrowickSettingAsset::Instance();
    const std::string uid = QVNative::Instance().GetDeviceUID();
    Log::WriteAlways(LogKind::Info, fmt::format("==========> 供代码使用的UID:{} <==========", uid));
    mHooks = std::move(hooks);
    if (!mHooks.getFKLevel) Log::Error("请传入getFKLevelMethod");
    if (setting.isAutoDamnIt) {
        TrackJust(FK_EVENT_DAMN_IT);
        if (spreadOverFrames) co_await NextFrame();
    }

    const Callback<const std::string&> resend{this, [this](const std::string& json) { Resend(json); }};
    BrokenNetworkLog::Init(this->node, FerrowickSettingAsset::HasService() ? resend : nullptr);
    if (spreadOverFrames) co_await NextFrame();

    const bool isFirstRun = Prefs::GetInt(kInstalledKey) == 0;
    if (isFirstRun) mHooks.abTestInstallInit();
    mHooks.abTestLoginInit();
    if (isFirstRun) {
        // Saved before the install event is built, so a start broken off in one of the frames that
        // follow is not taken for a first run next time.
        SaveInt(kInstalledKey, 1);
        if (spreadOverFrames) co_await NextFrame();
        TrackInstall();
        if (spreadOverFrames) co_await NextFrame();
        if (setting.trackDeviceInfo) {
            TrackDeviceInfo();
            if (spreadOverFrames) co_await NextFrame();
        }
        // This request does not pass through Record, so it needs its own check for a service.
        if (FerrowickSettingAsset::HasService()) mSender.TrackDomesticActiveUser();
        if (spreadOverFrames) co_await NextFrame();
    }
    this->Every(1, 1, {this, &HelperBase::OnTickBySecond});
}

template <class T>
void HelperBase<T>::TrackInstall() {
    QVNative& bridge = QVNative::Instance();
    TrackJust(FK_EVENT_INSTALL,
              {bridge.GetGyrelBIStyleDeviceType(), bridge.GetDeviceOSFullname(), "0", SystemInfo::Get().timeZoneName});
}

template <class T>
void HelperBase<T>::TrackDeviceInfo() {
    TrackJust(FK_EVENT_DEVICEINFO, FerrowickFormat::DeviceInfo());
}

// Hands out the saved number and stores the next one at once, so the count goes on across runs.
// The call that returns 1,000,000 stores 1,000,001, which the next call finds too high: it returns
// 1 and stores 2.
template <class T>
int HelperBase<T>::GetSeq() {
    const int saved = Prefs::GetInt(kSeqKey, 1);
    const int seq = saved > kLastSeq ? 1 : saved;
    SaveInt(kSeqKey, seq + 1);
    return seq;
}

template <class T>
std::string HelperBase<T>::GetConfVersion() const {
    return mHooks.getABTestConfVersion ? mHooks.getABTestConfVersion() : GetBaseConfVersion();
}

template <class T>
std::string HelperBase<T>::GetBaseConfVersion() {
    return FerrowickFormat::BaseConfVersion(QVNative::Instance().GetThisAppVerName());
}

template <class T>
std::string HelperBase<T>::GetLocalTimeZone() {
    return FerrowickFormat::TimeZone(Time::UtcOffsetSeconds());
}

// Events

template <class T>
void HelperBase<T>::Track(std::string_view name, const Parameters& parameters) {
    if (const auto event = Record(name, parameters)) mSender.SaveJson(*event);
}

template <class T>
void HelperBase<T>::TrackJust(std::string_view name, const Parameters& parameters) {
    if (const auto event = Record(name, parameters)) mSender.DoSend(*event);
}

template <class T>
void HelperBase<T>::TrackAds(std::string_view eventName, std::string_view actionID, std::string_view originID,
                             AdsFailReason failed) {
    Track(eventName, actionID, originID, failed == AdsFailReason::None ? "" : EnumName(failed),
          Network::GetReachability());
}

template <class T>
bool HelperBase<T>::Accepts(const Parameters& parameters) const {
    if (!IsFerrowickEnabled()) return false;
    if (!mIsInitialized) {
        Log::Info("[Ferrowick]Not initialize, will not send");
    } else if (!T::Instance()) {
        Log::Warning("未正确初始化[FerrowickHelper],请在游戏启动调用FerrowickHelper.Init!此次操作将不做统计!");
    } else if (parameters.size() > kMaxParameters) {
        Log::Warning("Ferrowick 统计参数不能超过9个!此次操作将不做统计!");
    } else {
        return true;
    }
    return false;
}

template <class T>
std::optional<std::string> HelperBase<T>::Record(std::string_view name, const Parameters& parameters) {
    if (!Accepts(parameters)) return std::nullopt;
    // Built before the check for a service, so listeners of OnEventBuilt get the event even when
    // it goes nowhere. It uses up a sequence number all the same.
    std::string event = ToJson(name, parameters);
    if (!FerrowickSettingAsset::HasService()) return std::nullopt;
    if (Network::IsReachable()) return event;
    BrokenNetworkLog::AddNewLog(std::move(event));
    Log::Info("<color=#00FF00>网络异常,暂缓发送:{}</color>", name);
    return std::nullopt;
}

template <class T>
std::string HelperBase<T>::ToJson(std::string_view name, const Parameters& parameters) {
    QVNative& bridge = QVNative::Instance();
    FerrowickEvent& event = mReuseEvent;
    if (event.appVersion.empty()) event.appVersion = bridge.GetThisAppVerName();
    event.action = std::string(name);
    event.time = std::llrint(static_cast<double>(Time::UnixMillis()) / 1000);
    event.seq = GetSeq();
    event.networkType = bridge.IsWifiNetworkAvailable() ? "WIFI" : "4G";
    // This hook and the one for the level run while the reusable event is half filled, so neither
    // may track an event itself: the inner call would overwrite and reset this one.
    event.confVersion = GetConfVersion();
    event.parameters = parameters;
    event.withProps = name == FK_EVENT_INSTALL && !FerrowickSettingAsset::Instance().trackDeviceInfo;
    event.level = mHooks.getFKLevel ? mHooks.getFKLevel(name) : 0;
    const std::string text = event.ToJson();
    // Cleared before the listeners run, so one that tracks an event of its own finds the reusable
    // event free.
    event.Reset();
    if (Log::IsEnabled()) {
        Log::Info("<color=#00FF00>TRACK-FK-EVENT:</color> <color=#F020F0>{}</color>\nUID:{},{}", name,
                  bridge.GetDeviceUID(), text);
    }
    OnEventBuilt.Raise(text);
    return text;
}

// Sessions

template <class T>
void HelperBase<T>::OnPause(bool paused) {
    if (paused) {
        EnterBackground();
    } else {
        EnterForeground();
    }
}

template <class T>
void HelperBase<T>::EnterBackground() {
    mSender.TimeSend();
    TrackBackground();
    mBackTime.StartRecord();
    TrackSessionRecord2();
}

template <class T>
void HelperBase<T>::TrackSessionRecord2() {
    // Stored even when the session is too short to report, because UpdateSessionIndex measures the
    // absence from it.
    Prefs::SetString(SESSION_OVER_KEY, std::to_string(Time::UnixSeconds()));
    if (SessionSeconds() >= 1) TrackSession();
}

template <class T>
void HelperBase<T>::EnterForeground() {
    if (++mResumeCount == 1) mFirstResume = Time::UnixMillis();
    // Only the second resume can be dropped. With the first at 10,000 ms, one at 11,500 is
    // ignored, with no login and no session check; one at 12,000 counts.
    if (mResumeCount == 2 && Time::UnixMillis() - mFirstResume < kDoubleResumeMillis) return;
    Login();
    mBackTime.RecordTime();
    UpdateSessionIndex();
}

// A missing or unreadable time counts as 0, so the absence comes out huge and a new session
// begins. Left at second 1,000 and back at 1,060 is still the same session; 1,061 begins the next.
template <class T>
void HelperBase<T>::UpdateSessionIndex() {
    const std::int64_t leftAt = Strings::ParseInt64(Prefs::GetString(SESSION_OVER_KEY)).value_or(0);
    const std::int64_t away = Time::UnixSeconds() - std::max<std::int64_t>(leftAt, 0);
    if (away < 0 || away > SESSION_INTERUPTION_THRESHOLD) BeginNextSession();
}

// No session spans two days.
template <class T>
void HelperBase<T>::OnTickBySecond() {
    // A session running past local midnight is split: the old day's events go out with the old
    // index, then a login and the next index follow a second later. Play since 23:50:00 is
    // reported as 599 seconds.
    const std::string timeOfDay = Time::LocalNow().Format("HH:mm:ss");
    if (timeOfDay == "23:59:59") {
        TrackBackground();
        TrackSession();
    } else if (timeOfDay == "00:00:00") {
        Login();
        BeginNextSession();
    }
}

template <class T>
void HelperBase<T>::Login() {
    TrackJust(FK_EVENT_LOGIN);
    // The new session is measured from here, so the old one's length has to be reported before
    // Login is called.
    mSessionStart = Time::UnixMillis();
}

template <class T>
void HelperBase<T>::TrackBackground() {
    TrackJust(FK_EVENT_BACKGROUND, {fmt::format("{:.3f}", SessionSeconds())});
}

// Whole seconds, cut off: 12,345 ms is "12" here but "12.345" in the background event. The index
// is read as saved, so it must not move on before this.
template <class T>
void HelperBase<T>::TrackSession() {
    TrackJust(FK_EVENT_SESSION,
              {ToText(static_cast<std::int64_t>(SessionSeconds())), ToText(Prefs::GetInt(SESSION_INDEX_KEY))});
}

template <class T>
double HelperBase<T>::SessionSeconds() const {
    return static_cast<double>(Time::UnixMillis() - mSessionStart) / 1000;
}

template <class T>
void HelperBase<T>::TimeStart() {
    mGameTime.StartRecord();
    mBackTime.ResetRecordTime();
    mVideoTime.ResetRecordTime();
}

template <class T>
double HelperBase<T>::TimeEnd() const {
    return mGameTime.GetTime() - mBackTime.GetRecordTime() - mVideoTime.GetRecordTime();
}

template <class T>
std::int64_t HelperBase<T>::ConvertToUnixTimestamp(DateTime utc) {
    // Clearing the fraction first makes times before 1970 round down as well: 1.5 seconds before
    // the epoch gives -2, where dividing -1,500 would give -1.
    utc.millisecond = 0;
    return utc.ToMillis() / 1000;
}

// The members are defined in this file, so the linker finds them only for the types named here;
// another client type needs a line of its own.
template class HelperBase<FerrowickHelper>;

}  // namespace lk
