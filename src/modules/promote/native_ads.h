// The types with which a template lays out an ad that the game draws itself. None is ever filled or shown here.
#pragma once

#include <functional>

#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "foundation/widgets/font_asset.h"

namespace lk {

struct NativeAdConfig {
    Asset<Blueprint> smallBlueprint, bigBlueprint;
    Asset<FontAsset> font;
    // At the ad network.
    std::string appId;
    std::function<bool()> isNativeAdReadyShouldShow;

    virtual ~NativeAdConfig() = default;
    virtual Asset<Blueprint> SmallBlueprint() const { return smallBlueprint; }
    virtual Asset<Blueprint> BigBlueprint() const { return bigBlueprint; }
    virtual Asset<FontAsset> Font() const { return font; }

    void Describe(Fields& f);
};

class INativeAdUIAdapter : public Component {
protected:
    INativeAdUIAdapter() = default;
};

class NativeAdUIAdapter : public INativeAdUIAdapter {};
class NativeBigAdUIAdapter : public INativeAdUIAdapter {};
class NativeAdUI : public Component {};
class NativeAdInstallBtn : public Component {};
class AutoDelayShowBtn : public Component {};

// Like the components, these only give templates and callers the names: no native ad is closed or managed here.
class NativeAdCloseManager {};
class NativeAdManager {
public:
    NativeAdManager() = delete;
};

}  // namespace lk
