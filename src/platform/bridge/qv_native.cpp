// The bridge's life, and the replies that come to it.
#include "platform/bridge/qv_native.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/bridge/click_throttle.h"
#include "platform/bridge/kd_application.h"
#include "platform/bridge/native_text.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/bridge/qv_native_android.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

using namespace QVNativeAction;

namespace {

// Shared by the whole process, since CanClick is static; two callers that use the same key hold
// each other back.
ClickThrottle sThrottle;

// While the native layer shows something with a sound of its own, the game is silent.
void YieldSoundTo(int action) {
    // Starts and stops are not counted: one stop, of whichever kind, brings the sound back. The
    // volume returns to 1, not to an earlier level.
    switch (action) {
        case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_START:
        case _ACTION_VOID_CALLBACK_PAUSE_SOUND:
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_START: AudioListener::volume = 0; break;
        case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP:
        case _ACTION_VOID_CALLBACK_RESUME_SOUND:
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP:
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL:
            // A player who has muted the game stays in silence after the ad.
            if (!KDSound2D::Mute()) AudioListener::volume = 1;
            break;
        default: break;
    }
}

// Without a host object the event is dropped.
void TellApplication(KDApplication::MoreGameEvent event) {
    if (const auto application = KDApplication::AppInstance()) application->OnMoreGameEvent(event);
}

// An empty result marks failure, because 0 is a valid tag or code.
std::optional<int> ParseField(const std::string& field) {
    const std::optional<int> number = Strings::ParseInt(field);
    if (!number) Log::Error("Native_Callback: \"{}\" is not a number", field);
    return number;
}

}  // namespace

// The one place that picks the platform class. The bridge is built on the first call and lives
// until the program exits.
QVNative& QVNative::Instance() {
    static QVNative_Android bridge;
    return bridge;
}

bool QVNative::CanClick(Text key, float seconds) { return sThrottle.CanClick(key, seconds); }
// Callers that give no key share one clock. After a click passes at 10 s, CanClick(3) refuses the
// next until more than 3 s have gone by, whoever asks.
bool QVNative::CanClick(float seconds) { return CanClick(ClickThrottle::kDefaultKey, seconds); }

void QVNative::Start(Text packageName) {
    Log::Info("{}", packageName);
    mStarted = true;
}

// Control returns here after the quit is requested, so the caller must stop on false.
bool QVNative::RequireStarted(Text complaint) {
    if (mStarted) return true;
    Log::Error("{}", complaint);
    QuitApplication();
    return false;
}

void QVNative::QuitApplication() { Engine::Get().RequestQuit(); }

// Writes the field order that Native_Callback reads: tag 7, value "ok" and action 12 give
// "7#$#ok#$#12".
std::string QVNative::MakeReply(int tag, Text value, int action) {
    return NativeText::Join(ACTION_MESSAGE_SEPARATOR, tag, value, action);
}

void QVNative::Native_Callback(Text reply) {
    const std::vector<std::string> fields = Strings::Split(reply, ACTION_MESSAGE_SEPARATOR);
    // A value that itself contains the separator makes more than three fields, and the reply is
    // dropped without a log.
    if (fields.size() != 3) return;
    // Both fields are parsed before either is tested, so each bad one is logged.
    const std::optional<int> tag = ParseField(fields[0]), action = ParseField(fields[2]);
    if (!tag || !action) return;

    const std::string& value = fields[1];
    if (*action == _ACTION_BACK_WITH_NOTIFICATION) {
        // Splits at the first comma only: "OnItem,a,b" broadcasts "OnItem" with the std::string
        // "a,b". Without a comma nothing is sent.
        const size_t comma = value.find(',');
        if (comma != value.npos) Broadcast(value.substr(0, comma), value.substr(comma + 1));
    } else if (!HandleActionCallback(*tag, value, *action)) {
        // The callback is not cleared here, so it also gets later unhandled replies until another
        // replaces it.
        mPendingCallback(*tag, value);
    }
}

bool QVNative::HandleActionCallback(int tag, const std::string& value, int action) {
    using enum KDApplication::MoreGameEvent;
    // A copy, because a handler may ask for the next video.
    const std::string key = mLastRewardedVideoKey;
    // Comes before the events, so a listener that sets the volume itself has the last word.
    YieldSoundTo(action);
    switch (action) {
        case ACTION_VOID_CONFIRM_QUIT:
            // Runs before the quit is requested, which gives the game its chance to act first.
            OnUserConfirmQuit();
            QuitApplication();
            break;
        case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD:
            // Unlocks before raising, so that listeners who ask IsRewardItemUnlocked get true.
            SetRewardItemUnlocked(key, true);
            OnRewardedVideoReward.Raise(key, tag);
            break;
        case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_START: OnRewardedVideoStart.Raise(key, tag); break;
        case _ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP: OnRewardedVideoClose.Raise(key, tag); break;
        case _ACTION_VOID_CALLBACK_MOREGAME_SHOW: TellApplication(Show); break;
        case _ACTION_VOID_CALLBACK_MOREGAME_CLOSE: TellApplication(Close); break;
        case _ACTION_VOID_CALLBACK_MOREGAME_SELECTED: TellApplication(Selected); break;
        // Claimed here so that they do not reach the pending callback; the two sound codes were
        // already dealt with by YieldSoundTo.
        case _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED:
        case _ACTION_VOID_CALLBACK_PAUSE_SOUND:
        case _ACTION_VOID_CALLBACK_RESUME_SOUND: break;
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_START: OnInterstitialStart.Raise(); break;
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP: OnInterstitialClose.Raise(); break;
        case _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL: OnInterstitialFail.Raise(); break;
        case _ACTION_VOID_CALLBACK_ADS_CLICK:
            // A value that is not a number is logged and raises nothing, but the reply still
            // counts as handled.
            if (const auto kind = ParseField(value)) OnAdsClick.Raise(*kind);
            break;
        case _ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG: OnShowGDPRDialog.Raise(); break;
        case _ACTION_VOID_CALLBACK_FEEDLIST_SHOW: OnFeedListShow.Raise(); break;
        case _ACTION_VOID_CALLBACK_FEEDLIST_HIDE: OnFeedListHide.Raise(); break;
        case _ACTION_VOID_CALLBACK_BANNER_START: OnBannerShow.Raise(); break;
        case _ACTION_VOID_CALLBACK_BANNER_STOP: OnBannerHide.Raise(); break;
        case _ACTION_VOID_VERIFIED_REWARD: OnRealNameAuthenticationSuceess.Raise(); break;
        case _ACTION_VOID_VERIFIED_DIALOG_CLOSE: OnRealNameAuthenticationUIClose.Raise(); break;
        default: return false;
    }
    return true;
}

// Separate from the MOREGAME replies, which go to KDApplication's event and do not raise these
// two.
void QVNative::InvokeMoreGameEvent(bool isShow) { (isShow ? OnMoreGameShow : OnMoreGameHide).Raise(); }

void QVNative::Broadcast(Text funcName, const std::any& param) { Scenes::Broadcast(funcName, param); }

}  // namespace lk
