/*
 * Passes each ad request to the current NativeHost as a code and one text; without an attached
 * host nothing happens.
 */
#include "platform/bridge/kd_ad_utils.h"

#include "platform/bridge/native_host.h"

namespace lk::KDAdUtils {

void CallAction_Void(int action, const std::string& param) { NativeHost::Current().PerformAd(action, param); }

// The level is sent as its position in the enum, LEVEL_RESUME as "2", so reordering the enum
// changes what the host receives.
void ShowChartboost(ChartboostLevel location) {
    CallAction_Void(ACTION_VOID_SHOW_CHARTBOOST, std::to_string(static_cast<int>(location)));
}

void SetAdSwitch(const std::string& switchTag) { CallAction_Void(ACTION_VOID_SET_AD_SWITCH, switchTag); }

}  // namespace lk::KDAdUtils
