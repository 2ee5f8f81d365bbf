#include "modules/promote/client/promote_constants.h"

#include "engine/core/strings.h"
#include "foundation/settings/setting_asset.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote::C {

std::string DEFAULT_URL_ANDROID() {
    QVNative& native = QVNative::Instance();
    if (Strings::ToLower(native.GetChannelName()) == "google") return kDeveloperPageAndroid;
    return "market://details?id=" + native.GetAppBundleID();
}

std::string ServiceUrl() { return std::string(Strings::WithoutSuffix(Strings::Trim(Settings().PromoteUrl), "/")); }

}  // namespace lk::QVPromote::C
