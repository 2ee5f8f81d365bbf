/*
 * Loads a scene in two stages, its bundles and then the engine's own load, either as a routine or
 * as an operation that needs no routine. Both get the bundles through Preload, which turns the
 * callbacks of the bundle routine into a promise. LoadSceneAsync leaves the bundle stage out when
 * the settings switch bundles off, while the operation does not ask the settings. The bundle
 * manager must exist before either is used, since its instance is dereferenced directly.
 */
#include "assets/scene_manager.h"

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

namespace {

// Resolved when the scene's bundles are open. A scene without a bundle needs none; its preload would never tell.
Promise<bool> Preload(const std::string& sceneName, Callback<float> onProgress, BundleNames extraDeps) {
    lk::ResourcesManifest& manifest = AssetBundleManager::Instance()->ResourcesManifest();
    const AssetBundleInfo* own =
        manifest.GetSceneInfoBySceneName(sceneName) ? manifest.FindAssetBundleByScene(sceneName) : nullptr;
    if (!own || own->assetBundleName.empty()) return Promise<bool>::Resolved(true);
    // The callbacks below hold copies of this promise, which share its outcome, so they can settle
    // it long after this function has returned.
    const Promise<bool> ready;
    AssetBundleManager::Instance()->Start(AssetBundleDownloadHelper::PreloadSceneAssetBundles(
        sceneName, onProgress, {kNoOwner, [ready] { ready.Resolve(true); }}, std::move(extraDeps),
        {kNoOwner, [ready](const std::string& error) { ready.Reject(error); }}));
    return ready;
}

}  // namespace

WaitUntilSceneIsReady::WaitUntilSceneIsReady(std::string sceneName, Callback<float> onProgress, BundleNames extraDeps)
    : sceneName(std::move(sceneName)), onUpdate(onProgress), extraDependencies(std::move(extraDeps)) {
    const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
    // The member has to be named through `this`, because the parameter of the same name has been
    // moved from. The test comes before the preload, so it records how things stood at the making.
    isJumpped = this->sceneName.empty() || !manager->ResourcesManifest().GetSceneInfoBySceneName(this->sceneName) ||
                manager->CheckIsSceneReady(this->sceneName, extraDependencies);
    // Started even if the wait is already over; IsDone and Error then pay no heed to how it ends.
    mReady = Preload(this->sceneName, onUpdate, extraDependencies);
}

bool WaitUntilSceneIsReady::IsDone() const {
    if (isJumpped) return true;
    // The bundles may also arrive by another road.
    if (!mReady.IsDone() && AssetBundleManager::Instance()->CheckIsSceneReady(sceneName, extraDependencies))
        mReady.Resolve(true);
    return mReady.IsDone();
}

Routine SceneManager::LoadSceneAsync(std::string sceneName, SceneMode mode, Callback<float> onProgress,
                                     BundleNames extraDeps, Callback<const std::string&> onError) {
    // The references stay good across the waits, since sceneName and onError are by-value
    // parameters that live in the coroutine's frame.
    const auto fail = [&](const std::string& error) {
        Faults::Report("Cannot load the scene " + sceneName + ": " + error);
        onError(error);
    };
    if (Settings().isLoadFromAssetBundle) {
        const WaitUntilSceneIsReady bundles(sceneName, onProgress, extraDeps);
        co_await bundles;
        // Leaves before the engine's load begins, so onError is called once at most.
        if (bundles.Error()) co_return fail(*bundles.Error());
    }
    co_await NextFrame();
    // One frame more and no loop, so an updater that stays busy delays the load but cannot hold it
    // up for good.
    if (AssetBundleManager::Instance()->Updater().Busy()) co_await NextFrame();

    const Promise<std::string> load = Scenes::LoadAsync(sceneName, mode);
    co_await load;
    if (load.Error()) fail(*load.Error());
}

AsyncSceneLoadOperation::AsyncSceneLoadOperation(std::string sceneName, SceneMode mode, Callback<float> progress) {
    // The preload of no scene would end by loading a scene named "", which there is not.
    if (sceneName.empty()) {
        isJumpped = true;
        completed.Resolve(sceneName);
        return;
    }
    // The lambdas take `completed` and `ao` by copy and never touch `this`, so the operation may
    // be copied or destroyed while the bundles load, and its copies still see the outcome.
    Preload(sceneName, progress, {})
        .Then({kNoOwner,
               [=, done = completed, load = ao] {
                   *load = Scenes::LoadOperationAsync(sceneName, mode);
                   (*load)->completed.Forward(done);
               }})
        .Catch({kNoOwner, [done = completed](const std::string& error) { done.Reject(error); }});
}

}  // namespace lk
