// The analytics client: turns what happens into numbered events, and keeps track of sessions. All of it lives in the
// generic base; the client is the one kind of it.
//
//     FerrowickHelper::Instance()->Track("unlockItem", way, category, itemKey);
#pragma once

#include <fmt/format.h>

#include "foundation/helpers/bool_text.h"
#include "foundation/sceno_singleton.h"
#include "platform/analytics/ferrowick_format.h"
#include "platform/analytics/ferrowick_sender.h"
#include "platform/analytics/fk_event.h"
#include "platform/analytics/time_record.h"

namespace lk {

enum class AdsFailReason { None, NetworkNotReachable, NotReady, UserCancel, Timeout, Cooldown };

template <class T>
class HelperBase : public ScenoSingleton<T> {
public:
    using Parameters = std::vector<std::string>;

    static constexpr size_t kMaxParameters = 9;
    static constexpr std::string_view SESSION_INDEX_KEY = "SessionIndex";
    static constexpr std::string_view SESSION_OVER_KEY = "SessionOver";
    // Seconds away after which a new session begins.
    static constexpr int SESSION_INTERUPTION_THRESHOLD = 60;

    // Each may be empty. They are kept for the whole run.
    struct Hooks {
        // The level to report with the event of that name.
        std::function<int(std::string_view)> getFKLevel;
        // On the first run only, and on every run.
        Action abTestInstallInit, abTestLoginInit;
        std::function<std::string()> getABTestConfVersion;
    };

    // The text of every event as it is built, whether or not there is a service to send it to.
    static inline Event<const std::string&> OnEventBuilt;

    // Events are dropped until the client has been started, with one step in each frame or all at once.
    Routine InitializeAsync(Hooks hooks);
    void Initialize(Hooks hooks);
    void TriggerAppStartEvent() { OnPause(false); }
    virtual bool IsFerrowickEnabled() const { return true; }

    // For the next batch. A parameter is a text, a number, a bool, an enumeration (by name) or an optional one of them.
    void Track(std::string_view name, const auto&... values) { Track(name, Parameters{ToText(values)...}); }
    void Track(std::string_view name, const Parameters& parameters);
    // In a request of its own, at once.
    void TrackJust(std::string_view name, const Parameters& parameters = {});
    // Posts an events text at once: the offline queue's way to send what it kept.
    void Resend(const std::string& json) { mSender.Resend(json); }

    // The steps of sending, which the sender below takes.
    void SaveJson(const std::string& event) { mSender.SaveJson(event); }
    void DoSend(const std::string& events, bool needServerCallBack) { mSender.DoSend(events, needServerCallBack); }
    Routine Post(std::string url, std::string json, std::string events, bool needServerCallBack, int sendNum) {
        return mSender.Post(std::move(url), std::move(json), std::move(events), needServerCallBack, sendNum);
    }
    void CheckResend(std::string url, std::string json, std::string events, bool needServerCallBack, int sendNum) {
        mSender.CheckResend(std::move(url), std::move(json), std::move(events), needServerCallBack, sendNum);
    }
    void ResetSend() { mSender.ResetSend(); }
    void TimeSend() { mSender.TimeSend(); }
    void TrackDomesticActiveUser() { mSender.TrackDomesticActiveUser(); }
    Routine Get(std::string url, std::string sign) { return mSender.Get(std::move(url), std::move(sign)); }
    void TrackAds(std::string_view eventName, std::string_view actionID, std::string_view originID,
                  AdsFailReason failed);

    // Seconds of play between the two, without the time in the background.
    void TimeStart();
    double TimeEnd() const;

    static DateTime ConvertFromUnixTimestamp(double timestamp) { return DateTime{}.AddSeconds(timestamp); }
    static std::int64_t ConvertToUnixTimestamp(DateTime utc);
    static bool CheckDateChange(DateTime a, DateTime b) { return a.Date() != b.Date(); }

    // Keeps Initialize from following the bridge's ads in the two flags below.
    bool isZEF = false;
    bool isPlayingInterstitial = false, isPlayingRewardedVideo = false;

    void OnUpdate() override { mSender.Tick(); }
    void OnPause(bool paused) override;

    // The parts of the events' texts that the client keeps.
    static int GetSeq();
    std::string GetConfVersion() const;
    static std::string GetBaseConfVersion();
    static std::string GetLocalTimeZone();

protected:
    template <class V>
    static std::string ToText(const V& value) {
        if constexpr (std::same_as<V, bool>) {
            return BoolText(value);
        } else if constexpr (std::is_enum_v<V>) {
            return std::string(EnumName(value));
        } else if constexpr (requires { value.has_value(); }) {
            return value ? ToText(*value) : "";
        } else {
            return fmt::format("{}", value);
        }
    }

    Routine StartUp(Hooks hooks, bool spreadOverFrames);
    void TrackInstall();
    void TrackDeviceInfo();
    // Logs why not.
    bool Accepts(const Parameters& parameters) const;
    // The event's text when it is to be sent now. None when it is refused, has nowhere to go, or waits for a network.
    std::optional<std::string> Record(std::string_view name, const Parameters& parameters);
    // Fills the one reusable event, writes it and resets it.
    std::string ToJson(std::string_view name, const Parameters& parameters);

    void OnTickBySecond();
    void EnterBackground();
    void EnterForeground();
    void Login();
    void TrackBackground();
    void TrackSession();
    // At a pause: the end of the session, and its event when it lasted a second or more.
    void TrackSessionRecord2();
    // At a resume: a new session after more than a minute away, or when the clock went back.
    void UpdateSessionIndex();
    double SessionSeconds() const;

    Hooks mHooks;
    FerrowickEvent mReuseEvent;
    FerrowickSender mSender;
    bool mIsInitialized = false;

    // Unix milliseconds.
    std::int64_t mSessionStart = Time::UnixMillis(), mFirstResume = 0;
    int mResumeCount = 0;
    // Video time is only ever reset, and so leaves play time as it is.
    TimeRecord mGameTime, mBackTime, mVideoTime;
};

class FerrowickHelper final : public HelperBase<FerrowickHelper> {
public:
    bool IsFerrowickEnabled() const override { return true; }
};

}  // namespace lk
