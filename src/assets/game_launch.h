// A ready-made launcher for simple apps: it preloads the bundles and then loads the first scene.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

// When start-up or a preload fails, it logs an error and stays in its scene.
class GameLaunch : public Component {
public:
    std::string firstSceneName;
    // The share of the progress that the preloads fill.
    float preloadRatio = 0.6f;
    // From 0 to 1.
    Callback<float> OnUpdateProgress;

    void Describe(Fields& f) override;
    void OnStart() override { Start(Launch()); }

    // Why the launch ended early.
    const std::optional<std::string>& Error() const { return mError; }

private:
    Routine Launch();
    Routine RequestPreloads();
    void Fail(const std::string& error);

    size_t mPreloaded = 0;
    std::optional<std::string> mError;
};

}  // namespace lk
