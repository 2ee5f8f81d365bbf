#include "assets/bundles/asset_bundle_download_helper.h"

#include "assets/bundles/asset_bundle_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/utils.h"
#include "assets/download/base_downloader.h"
#include "engine/net/network.h"

namespace lk::AssetBundleDownloadHelper {

using namespace QVLibraryVessaAssetBundle;

namespace {

// What a nested routine reported. Its callbacks last as long as it does.
struct Outcome : Object {
    std::vector<Ref<Bundle>> bundles;
    std::optional<std::string> error;

    OnBundle Keep() {
        return {this, [this](Ref<Bundle> bundle) { bundles.push_back(bundle); }};
    }
    OnError Fail() {
        return {this, [this](const std::string& what) { error = what; }};
    }
};

ResourcesManifest& Manifest() { return *ResourcesManifest::Instance(); }

std::string SourceOf(const AssetBundleInfo& info) { return AssetBundleManager::Instance()->ResRoot() + info.fileName; }

bool ShouldBeCached(const AssetBundleInfo& info) {
    const auto& hook = AssetBundleManager::AssetBundleDelegates::IsAssetBundleShouldBeCached;
    return !hook || hook(info.assetBundleName);
}

}  // namespace

Routine PreloadAssetBundleCoroutine(AssetBundleInfo* info, std::string pathOrUrl, OnBundle onSucceed,
                                    OnProgress progress, OnError onError, int retry) {
    Ref<Bundle> bundle;
    while (!(bundle = AssetBundleHelper::GetFromCacheOrFromFile(*info))) {
        if (!Network::IsReachable()) co_return onError("NetworkReachability.NotReachable : " + info->ToString());

        const auto download = BaseDownloader::DownloadAsync({info, Utils::GetFileFullName(info->fileName), pathOrUrl});
        while (!download->IsDone()) {
            co_await NextFrame();
            progress(download->Progress());
        }
        // The queue forgets the download meanwhile, so that a retry fetches again.
        co_await NextFrame();
        if (download->Status() == RequestStatus::Success) {
            bundle = AssetBundleHelper::GetFromCacheOrFromFile(*info);
            if (bundle) break;
            co_return onError("Download failed:" + info->ToString());
        }
        if (retry-- <= 0) co_return onError(download->Error());
    }
    progress(1);
    onSucceed(bundle);
}

Routine PreloadGivenAssetBundlesCoroutine(BundleInfos assetbundles, OnProgress progress, OnBundles onFinished,
                                          OnError reject, bool isPreload) {
    Outcome outcome;
    float done = 0;
    const auto count = static_cast<float>(assetbundles.size());
    for (AssetBundleInfo* info : assetbundles) {
        if (!Manifest().CheckValid(*info)) {
            outcome.bundles.emplace_back();
            continue;
        }
        const OnProgress share(&outcome, [=](float fraction) { progress((done + fraction) / count); });
        co_await PreloadAssetBundleCoroutine(info, SourceOf(*info), outcome.Keep(), share, outcome.Fail());
        if (outcome.error) co_return reject(*outcome.error);
        ++done;
        if (isPreload && ShouldBeCached(*info)) {
            AssetBundleHelper::DisposeAssetBundle(outcome.bundles.back(), false);
            outcome.bundles.pop_back();
        }
    }
    onFinished(outcome.bundles);
}

Routine PreloadAssetBundleWithDependenciesCoroutine(AssetBundleInfo* info, OnBundle onFinished, OnError reject,
                                                    OnProgress progress) {
    AssetBundleInfo* enabled = Manifest().RemapAssetBundleInfo(info);
    if (!enabled) co_return reject("The manifest lacks the enabled variant of " + info->assetBundleName);

    Outcome dependencies;
    co_await PreloadGivenAssetBundlesCoroutine(Manifest().GetAllDependencyInfos(*enabled), progress, {},
                                               dependencies.Fail());
    if (dependencies.error) co_return reject(*dependencies.error);
    co_await PreloadAssetBundleCoroutine(enabled, SourceOf(*enabled), onFinished, {}, reject);
}

Routine PreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish, OnError onError) {
    Outcome outcome;
    for (const std::string& name : assetBundleNames) {
        if (AssetBundleInfo* info = Manifest().GetAssetBundleInfo(name)) {
            co_await PreloadAssetBundleWithDependenciesCoroutine(info, outcome.Keep(), onError);
        } else {
            onError("The manifest has no bundle " + name);
        }
    }
    if (outcome.bundles.size() == assetBundleNames.size()) onFinish(outcome.bundles);
}

void StartPreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish, OnError onError) {
    AssetBundleManager::Instance()->Start(
        PreloadGivenAssetBundlesWithDependencies(std::move(assetBundleNames), onFinish, onError));
}

Routine PreloadSceneAssetBundles(std::string sceneName, OnProgress progress, Action onFinish,
                                 BundleNames extraDependencies, OnError onError) {
    SceneInfo* scene = Manifest().GetSceneInfoBySceneName(sceneName);
    if (scene) scene->SetExtraDependencies(extraDependencies);

    BundleInfos needed;
    if (AssetBundleInfo* own = Manifest().FindAssetBundleByScene(scene); own && !own->assetBundleName.empty()) {
        needed = Manifest().GetAllDependencyInfos(*own);
        needed.push_back(own);
    }
    co_await PreloadGivenAssetBundlesCoroutine(needed, progress, {kNoOwner, [onFinish] { onFinish(); }}, onError);
    co_await NextFrame();
}

}  // namespace lk::AssetBundleDownloadHelper
