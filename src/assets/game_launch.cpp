/*
 * Runs the launch as one coroutine: it waits for the bundle manager, starts the preloads side by
 * side, waits until the first scene is ready and then loads it. Preloads and scene share one
 * progress value, split at preloadRatio. Failures go through Fail, whose stored error ends the
 * wait for the preloads and the launch.
 */
#include "assets/game_launch.h"

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/scene_manager.h"
#include "engine/core/log.h"

namespace lk {

LK_COMPONENT(GameLaunch);

void GameLaunch::Describe(Fields& f) {
    f("firstSceneName", firstSceneName);
    f("preloadRatio", preloadRatio);
}

Routine GameLaunch::Launch() {
    const Ref<AssetBundleManager> bundles = AssetBundleManager::Instance();
    co_await Until([bundles] { return bundles->WaitForLaunch(); });
    if (bundles->isFailed) co_return Fail("the bundle manager did not start");

    co_await RequestPreloads();
    if (mError) co_return;
    co_await NextFrame();

    // The scene fills what the preloads left: with a ratio of 0.6, a scene that is half ready
    // reports 0.8.
    const WaitUntilSceneIsReady scene(firstSceneName,
                                      {this, [this](float p) { OnUpdateProgress(Lerp(preloadRatio, 1, p)); }});
    co_await scene;
    if (scene.Error()) co_return Fail(*scene.Error());
    if (bundles->Updater().Busy()) co_await NextFrame();
    Scenes::LoadAsync(firstSceneName).Catch({this, &GameLaunch::Fail});
}

Routine GameLaunch::RequestPreloads() {
    const BundleInfos preloads = AssetBundleManager::Instance()->ResourcesManifest().GetAllPreloadAssetBundleInfos();
    for (AssetBundleInfo* info : preloads) {
        Start(AssetBundleDownloadHelper::PreloadAssetBundleWithDependenciesCoroutine(
            info, {this, [this] { ++mPreloaded; }}, {this, &GameLaunch::Fail}));
    }
    // One failure ends the wait without waiting for the other preloads. Without preloads the loop
    // is skipped, so the division never meets a zero. Three of four done at a ratio of 0.6 report
    // 0.45.
    while (mPreloaded < preloads.size() && !mError) {
        co_await NextFrame();
        OnUpdateProgress(preloadRatio * static_cast<float>(mPreloaded) / static_cast<float>(preloads.size()));
    }
    co_await NextFrame();
}

void GameLaunch::Fail(const std::string& error) {
    // Several preloads can fail in turn; the latest error replaces the earlier one.
    mError = error;
    Log::Error("The launch failed: {}", error);
}

}  // namespace lk
