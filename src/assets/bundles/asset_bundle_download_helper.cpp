/*
 * Brings bundles to the device and opens them, in coroutines that wait frame by frame and report
 * through callbacks. The routines build on one another: a scene or a name becomes manifest
 * entries, dependencies go before the bundle that needs them, lists are worked through one entry
 * at a time, and the single fetch looks in memory and local storage before it queues a download.
 * Failures come as callbacks and not as exceptions, so a caller that must stop on one collects it
 * in an Outcome and checks that after the await.
 */
#include "assets/bundles/asset_bundle_download_helper.h"

#include <map>

#include <fmt/format.h>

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

    // An empty bundle adds nothing.
    OnBundle Keep() {
        // The Outcome is the callback's owner and the lambda writes into it, so it must stay in
        // place while the nested routine runs.
        return {this, [this](Ref<Bundle> bundle) {
                    if (bundle) bundles.push_back(bundle);
                }};
    }
    OnError Fail() {
        return {this, [this](const std::string& what) { error = what; }};
    }
};

ResourcesManifest& Manifest() { return *ResourcesManifest::Instance(); }

std::string SourceOf(const AssetBundleInfo& info) { return AssetBundleManager::Instance()->ResRoot() + info.fileName; }

bool ShouldBeCached(const AssetBundleInfo& info) {
    const auto& hook = AssetBundleManager::AssetBundleDelegates::IsAssetBundleShouldBeCached;
    // Without a hook, every bundle counts as one to cache.
    return !hook || hook(info.assetBundleName);
}

}  // namespace

Routine PreloadAssetBundleCoroutine(AssetBundleInfo* info, std::string pathOrUrl, OnBundle onSucceed,
                                    OnEntryProgress progressAction, OnError onError, int retry) {
    // With the default of 2 the fetch runs at retry 2, 1 and 0, so at most three times, and the
    // download error reported is the last one. The network and the local copy are checked again in
    // each round.
    for (;; --retry) {
        // Before anything else: offline, even a bundle that is on the device fails, and the caller decides.
        if (!Network::IsReachable()) co_return onError("NetworkReachability.NotReachable : " + info->ToString());
        if (const Ref<Bundle> bundle = AssetBundleHelper::GetFromCacheOrFromFile(*info)) {
            progressAction(info, 1);
            co_return onSucceed(bundle);
        }

        const auto download = BaseDownloader::DownloadAsync({info, Utils::GetFileFullName(info->fileName), pathOrUrl});
        // The one listener of a download: a later user of the same download takes it over.
        download->updated = {kNoOwner, [progressAction](BaseDownloader& loading) {
                                 progressAction(loading.info.assetBundleInfo, loading.Progress());
                             }};
        while (!download->IsDone()) co_await NextFrame();
        // The queue forgets the download meanwhile, so that a retry fetches again.
        co_await NextFrame();
        if (download->Status() == RequestStatus::Success)
            co_return onSucceed(AssetBundleHelper::GetFromCacheOrFromFile(*info));
        if (retry <= 0) co_return onError(download->Error());
    }
}

Routine PreloadGivenAssetBundlesCoroutine(BundleInfos assetbundles, OnProgress progress, OnBundles onFinished,
                                          OnError reject, bool isPreload) {
    Outcome outcome;
    // Kept by entry, so that a new report replaces the earlier one instead of adding to it. Of
    // four bundles, two done and a third at half give (1 + 1 + 0.5) / 4 = 0.625.
    std::map<const AssetBundleInfo*, float> fractions;
    // Zero for an empty list, yet nothing is divided by it: the sum is worked out only when an
    // entry reports, and then there is at least one.
    const auto count = static_cast<float>(assetbundles.size());
    const OnEntryProgress share(&outcome, [&fractions, progress, count](AssetBundleInfo* entry, float fraction) {
        fractions[entry] = fraction;
        float sum = 0;
        for (const auto& [each, reached] : fractions) sum += reached;
        progress(sum / count);
    });
    for (AssetBundleInfo* info : assetbundles) {
        if (!Manifest().CheckValid(*info)) {
            // The empty slot keeps the count equal to the number asked for, which
            // PreloadAssetBundleWithDependenciesCoroutine compares.
            outcome.bundles.emplace_back();
            continue;
        }
        // A bundle that did not open adds nothing, so only a list that has grown proves that
        // back() below belongs to this entry and not to an earlier one.
        const size_t before = outcome.bundles.size();
        co_await PreloadAssetBundleCoroutine(info, SourceOf(*info), outcome.Keep(), share, outcome.Fail());
        // Checked after each await, so the first failure ends the list: reject is called once and
        // onFinished not at all.
        if (outcome.error) co_return reject(*outcome.error);
        if (isPreload && ShouldBeCached(*info) && outcome.bundles.size() > before) {
            // Closed before the next entry starts, so that a long preload does not hold all its
            // bundles open. It leaves the list too, and onFinished gets the rest: empty slots and
            // bundles that the hook does not want cached.
            AssetBundleHelper::DisposeAssetBundle(outcome.bundles.back(), false);
            outcome.bundles.pop_back();
        }
    }
    onFinished(outcome.bundles);
}

Routine PreloadAssetBundleWithDependenciesCoroutine(AssetBundleInfo* info, OnBundle onFinished, OnError reject,
                                                    OnProgress progress) {
    // From here on the enabled variant stands in for the one asked for, with its own dependencies
    // and its own file.
    AssetBundleInfo* enabled = Manifest().RemapAssetBundleInfo(info);
    if (!enabled) co_return reject("The manifest lacks the enabled variant of " + info->assetBundleName);

    const BundleInfos needed = Manifest().GetAllDependencyInfos(*enabled);
    if (!needed.empty()) {
        Outcome dependencies;
        std::optional<size_t> arrived;
        co_await PreloadGivenAssetBundlesCoroutine(
            needed, progress,
            {&dependencies, [&arrived](const std::vector<Ref<Bundle>>& bundles) { arrived = bundles.size(); }},
            dependencies.Fail());
        if (dependencies.error) co_return reject(*dependencies.error);
        // Catches dependencies that were fetched but did not open: they report no error and only
        // leave the list short, so 2 of 3 is a failure here.
        if (arrived.value_or(0) != needed.size())
            co_return reject(
                fmt::format("Download failed:\nDownloaded: {}\nAll: {}", arrived.value_or(0), needed.size()));
    }
    // Comes last, so that a failed dependency spares the fetch of the bundle itself.
    co_await PreloadAssetBundleCoroutine(enabled, SourceOf(*enabled), onFinished, {}, reject);
}

Routine PreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish, OnError onError) {
    Outcome outcome;
    for (const std::string& name : assetBundleNames) {
        if (AssetBundleInfo* info = Manifest().GetAssetBundleInfo(name)) {
            // The caller's onError is handed on directly, so a failed name is reported and the
            // loop carries on with the next.
            co_await PreloadAssetBundleWithDependenciesCoroutine(info, outcome.Keep(), onError);
        } else {
            onError("The manifest has no bundle " + name);
        }
    }
    // A failed name adds no bundle, so two out of three is no finish. An empty list of names
    // finishes at once, with no bundles.
    if (outcome.bundles.size() == assetBundleNames.size()) onFinish(outcome.bundles);
}

void StartPreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish, OnError onError) {
    // The names are moved into the routine's own parameter, which lives as long as the coroutine
    // does.
    AssetBundleManager::Instance()->Start(
        PreloadGivenAssetBundlesWithDependencies(std::move(assetBundleNames), onFinish, onError));
}

Routine PreloadSceneAssetBundles(std::string sceneName, OnProgress progress, Action onFinish,
                                 BundleNames extraDependencies, OnError onError) {
    SceneInfo* scene = Manifest().GetSceneInfoBySceneName(sceneName);
    if (scene) scene->SetExtraDependencies(extraDependencies);

    if (AssetBundleInfo* own = Manifest().FindAssetBundleByScene(scene); own && !own->assetBundleName.empty()) {
        BundleInfos needed = Manifest().GetAllDependencyInfos(*own);
        // Behind its dependencies, as the list is fetched in order.
        needed.push_back(own);
        Outcome outcome;
        co_await PreloadGivenAssetBundlesCoroutine(needed, progress, {}, outcome.Fail());
        if (outcome.error) {
            onError(*outcome.error);
        } else {
            onFinish();
        }
    }
    // Makes the routine last at least one frame, also when there was nothing to load.
    co_await NextFrame();
}

}  // namespace lk::AssetBundleDownloadHelper
