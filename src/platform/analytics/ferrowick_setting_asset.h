// The analytics client's settings: content/FerrowickSetting.asset.yaml. The service's address is
// Settings().AnalyticsUrl.
#pragma once

#include <string>

namespace lk {

class Fields;

struct FerrowickSettingAsset {
    // The defaults, with an error line, for as long as the package has none.
    static FerrowickSettingAsset& Instance();

    // Without a service, events are built and then dropped.
    static bool HasService();
    static std::string FerrowickUrl();
    std::string domesticActiveUrl() const;

    bool isAutoDamnIt = true;
    // The last part of the install request's path.
    std::string installSegment = "app";
    std::string appID;
    // Never sent: it is only mixed into the "sign" header.
    std::string appKey;
    // Seconds from a batch's first event to its post.
    float sendGapTime = 2;
    // Attempts in all, when a post times out or the server fails.
    int resendNum = 2;
    // Seconds.
    int timeOut = 40;
    // Off, the install event carries the device's properties instead.
    bool trackDeviceInfo = true;
    // Sends the two ids.
    bool useSdk = false;
    std::string facebookId, androidAdjustId, otherAdjustId;

    void Describe(Fields& f);
};

}  // namespace lk
