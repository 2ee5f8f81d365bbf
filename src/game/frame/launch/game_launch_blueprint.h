// On the launch object: prepares the assets while the launch screen's bar fills, and opens the first page.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class LaunchSceneScript;

class GameLaunchBlueprint : public Component {
public:
    // A low-end device does without the bundles' disk cache.
    static inline bool s_isLowPhone = false;
    // Set just before the first page's load starts.
    bool isLoadFinish = false;

    // Consent is asked for by the privacy module; the launch has nothing to add.
    void CheckIsAgreePrivicy() {}

    void Describe(Fields& f) override;
    void OnStart() override;

    // The launch after the bundles are set up: the bridge, the preloads, and the first page.
    Routine InitSingleCoroutine();
    // Ends once every preload bundle is open, or as soon as one cannot be had.
    Routine RequestPreloads();

private:
    Routine Launch();
    void ConfigureBundles();
    void Fail(const std::string& why);

    // The share of the bar that the preload bundles fill; the first page fills the rest.
    float preloadRatio = 0.6f;

    Ref<LaunchSceneScript> mLaunchSceneScript;
    size_t mPreloadsArrived = 0;
    bool mHasFailed = false;
};

}  // namespace lk
