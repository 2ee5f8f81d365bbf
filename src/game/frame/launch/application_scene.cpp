/*
 * Starts the native bridge and the promotions when the component is created, then analytics and
 * the tables in a routine, and acts on the app losing and regaining focus. Both the bridge's start
 * and its game data take their values from the channel's row. A loss of focus stores the time that
 * the next gain measures from.
 */
#include "game/frame/launch/application_scene.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/frame/ads/ad_util.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/all_tables.h"
#include "game/frame/state/pref_keys.h"
#include "modules/promote/promote_manager.h"
#include "platform/analytics/ferrowick_helper.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk {

namespace {

constexpr std::string_view kFallbackChannel = "OPPO";
constexpr int kNativeVersion = 2;
// Coming back after more than this earns an interstitial.
constexpr double kLongAbsenceSeconds = 90;

const std::string& Reminder(std::string_view key) { return StringsTemplateByte::At(key).text; }

}  // namespace

const CommonTemplate& ApplicationScene::ChannelInfo() {
    // Tem may find no row for the channel, so its answer is tested before use; the fallback's row
    // is fetched with At and returned untested.
    if (const CommonTemplate* row = CommonTemplateByte::Tem(QVNative::Instance().GetChannelName())) return *row;
    Log::Error("Null channelInfo");
    return CommonTemplateByte::At(kFallbackChannel);
}

void ApplicationScene::ApplicationDidEnterBackground() { Log::Info("ApplicationDidEnterBackground"); }

void ApplicationScene::OnCreate() {
    // The first page replaces the launch scene, and without this the object would go with it,
    // along with its routine and its focus handling.
    node->KeepAcrossScenes();
    const CommonTemplate& channel = ChannelInfo();
    QVNative& native = QVNative::Instance();
    native.Start(channel.PACKAGE_NAME);
    native.UpdateMoreGameData(channel.THIS_APP_ID);
    native.InitPromote();
    QVPromote::PromoteManager::Instance()->Startup();
    native.SetQorvelNativeAndroidVersion(kNativeVersion);
    native.CallAction_Void(QVNativeAction::ACTION_VOID_GAME_INIT_COMPLETE);
    native.SyncHuaWeiStorePlist();
}

Routine ApplicationScene::StartServices() {
    // The name passed in is ignored: the answer is the last level played, or 1 when none is
    // stored.
    const auto lastLevel = [](std::string_view) { return Prefs::GetInt(PrefKeys::kLastPlayLevel, 1); };
    co_await FerrowickHelper::Instance()->InitializeAsync({.getFKLevel = lastLevel});
    FerrowickHelper::Instance()->TriggerAppStartEvent();

    if (_isInitConfig) co_return;
    // Set before the first table loads, so a second run that arrives during the loading leaves at
    // once.
    _isInitConfig = true;
    std::vector<void (*)()> loads;
    // The loads are gathered first because the callback is a plain lambda and cannot wait; the
    // loop below can, and so takes one table per frame.
    PreloadedTables::ForEach([&]<class Table> { loads.push_back([] { Table::Instance(); }); });
    for (const auto load : loads) {
        Faults::Guard(load);
        co_await NextFrame();
    }
}

void ApplicationScene::OnFocus(bool focused) {
    QVNative& native = QVNative::Instance();
    if (!focused) {
        mEnterBackgroundTime = Time::LocalNow();
        // The reminders are set on leaving and cleared on return, so that they are pending only
        // while the player is away.
        native.AddCommonLocalNotifications(Reminder("nextday"), Reminder("thirdday"), Reminder("fourthday"));
        return;
    }
    // Dividing as a double keeps the fraction: 90,500 ms gives 90.5 s and passes the limit, while
    // exactly 90 s does not. If focus was never lost, the time counts from the component's
    // creation.
    const double secondsAway =
        static_cast<double>(Time::LocalNow().ToMillis() - mEnterBackgroundTime.ToMillis()) / 1000;
    if (secondsAway > kLongAbsenceSeconds) {
        Log::Info("Back at {} after {} s", Time::LocalNow().Format("HH:mm:ss"), secondsAway);
        Log::Error("前后台插屏广告！");
        FKUtils::s_FKInterstitialSource = FKInterstitialAdsSource::WillEnterForeground;
        AdUtil::ShowChartBoostOnResume();
    }
    native.ClearAllLocalNotifications();
}

}  // namespace lk
