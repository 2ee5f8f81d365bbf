// Loading scenes that may live in bundles.
#pragma once

#include "assets/manifest/asset_bundle_info.h"
#include "engine/scene/scenes.h"

namespace lk {

// A wait for routines. It starts to load the scene's bundles, together with `extraDeps`, and ends when they are in or
// have failed. Copies share one outcome.
class WaitUntilSceneIsReady {
public:
    explicit WaitUntilSceneIsReady(std::string sceneName, Callback<float> onProgress = {}, BundleNames extraDeps = {});

    bool IsDone() const;
    bool keepWaiting() const { return !IsDone(); }
    // None once the scene was ready at its making, whatever the preload met afterwards.
    const std::optional<std::string>& Error() const { return isJumpped ? kNoError : mReady.Error(); }

    std::string sceneName;
    Callback<float> onUpdate;
    // Set when it was over as soon as it was made: no name, a scene outside the manifest, or one that was ready.
    bool isJumpped = false;
    BundleNames extraDependencies;

private:
    static inline const std::optional<std::string> kNoError;
    Promise<bool> mReady;
};

namespace SceneManager {

// Run it on something that outlives the scenes it replaces, as a rule the bundle manager. When the scene cannot be
// loaded it ends all the same, with a fault and a call of `onError`.
Routine LoadSceneAsync(std::string sceneName, SceneMode mode = SceneMode::Single, Callback<float> onProgress = {},
                       BundleNames extraDeps = {}, Callback<const std::string&> onError = {});

}  // namespace SceneManager

// The same load as an operation that runs by itself: the scene's bundles, then the engine's own load, which it
// follows.
class AsyncSceneLoadOperation {
public:
    // An empty name is done at once, and loads nothing.
    explicit AsyncSceneLoadOperation(std::string sceneName, SceneMode mode = SceneMode::Single,
                                     Callback<float> progress = {});

    bool IsDone() const { return completed.IsDone(); }
    // Those who wait for it wait on `completed`; one who comes when it is done is answered at once.
    Promise<std::string>& onComplete() { return completed; }
    // Those of the engine's load; 0 until it has begun.
    float Progress() const { return *ao ? (*ao)->Progress() : 0; }
    int Priority() const { return *ao ? (*ao)->Priority() : 0; }

    // Set for an empty name.
    bool isJumpped = false;
    // The engine's load, empty until the bundles are in. Copies of the operation share it.
    std::shared_ptr<std::optional<SceneLoadOperation>> ao = std::make_shared<std::optional<SceneLoadOperation>>();
    // Resolved with the scene's name.
    Promise<std::string> completed;
};

}  // namespace lk
