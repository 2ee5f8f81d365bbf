/*
 * Registers the ad types under their names and describes the config's stored fields; the
 * `isNativeAdReadyShouldShow` callback is not among them.
 */
#include "modules/promote/native_ads.h"

namespace lk {

LK_DATA_ASSET(NativeAdConfig);
LK_COMPONENT(NativeAdUIAdapter);
LK_COMPONENT(NativeBigAdUIAdapter);
LK_COMPONENT(NativeAdUI);
LK_COMPONENT(NativeAdInstallBtn);
LK_COMPONENT(AutoDelayShowBtn);

void NativeAdConfig::Describe(Fields& f) {
    f("smallBlueprint", smallBlueprint);
    f("bigBlueprint", bigBlueprint);
    f("font", font);
    f("appId", appId);
}

}  // namespace lk
