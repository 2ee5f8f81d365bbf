/*
 * Loads the client's settings, falling back to built-in defaults, and builds the service's
 * addresses from the shared AnalyticsUrl.
 */
#include "platform/analytics/ferrowick_setting_asset.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

LK_DATA_ASSET(FerrowickSettingAsset);

namespace {

// "host/ " becomes "host", so the paths below can add their own slash. An address of blanks alone
// comes out empty, which HasService takes as no service.
std::string_view ServiceUrl() { return Strings::WithoutSuffix(Strings::Trim(Settings().AnalyticsUrl), "/"); }

}  // namespace

FerrowickSettingAsset& FerrowickSettingAsset::Instance() {
    static Asset<FerrowickSettingAsset> loaded;
    static FerrowickSettingAsset defaults;
    // Tried again on each call until it succeeds, so a reference taken earlier may still point to
    // the defaults.
    if (!loaded) loaded = Resources::Load<FerrowickSettingAsset>("FerrowickSetting");
    if (!loaded) Log::Error("FerrowickSetting is invalid! Please create it in editor!");
    return loaded ? *loaded : defaults;
}

bool FerrowickSettingAsset::HasService() { return !ServiceUrl().empty(); }

std::string FerrowickSettingAsset::FerrowickUrl() { return fmt::format("{}/v1/track/", ServiceUrl()); }

// Ends in a slash because the caller adds the appID and the query.
std::string FerrowickSettingAsset::domesticActiveUrl() const {
    return fmt::format("{}/installs.do/{}/", ServiceUrl(), installSegment);
}

void FerrowickSettingAsset::Describe(Fields& f) {
    f("isAutoDamnIt", isAutoDamnIt);
    f("installSegment", installSegment);
    f("appID", appID);
    f("appKey", appKey);
    f("sendGapTime", sendGapTime);
    f("resendNum", resendNum);
    f("timeOut", timeOut);
    f("trackDeviceInfo", trackDeviceInfo);
    f("useSdk", useSdk);
    f("facebookId", facebookId);
    f("androidAdjustId", androidAdjustId);
    f("otherAdjustId", otherAdjustId);
}

}  // namespace lk
