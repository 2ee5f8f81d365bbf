// Makes bundles ready before they are needed: from memory, else from local storage, else through the download queue.
// Every routine ends, with a success or with a failure. A fetch that succeeds but whose bundle still does not open
// succeeds with an empty bundle.
#pragma once

#include "assets/manifest/asset_bundle_info.h"
#include "engine/resource/bundle.h"
#include "engine/time/routine.h"

namespace lk::AssetBundleDownloadHelper {

using OnBundle = Callback<Ref<Bundle>>;
using OnBundles = Callback<const std::vector<Ref<Bundle>>&>;
using OnError = Callback<const std::string&>;
// From 0 to 1.
using OnProgress = Callback<float>;
// The entry, and how far it has come.
using OnEntryProgress = Callback<AssetBundleInfo*, float>;

// A failed fetch is tried `retry` times more. Without a network it is not tried, and a bundle at hand serves.
Routine PreloadAssetBundleCoroutine(AssetBundleInfo* info, std::string pathOrUrl, OnBundle onSucceed = {},
                                    OnEntryProgress progressAction = {}, OnError onError = {}, int retry = 2);

// One after the other, up to the first failure. A bundle of a variant that is not enabled leaves an empty slot. With
// `isPreload` the bundles are only brought to local storage, and closed again.
Routine PreloadGivenAssetBundlesCoroutine(BundleInfos assetbundles, OnProgress progress = {}, OnBundles onFinished = {},
                                          OnError reject = {}, bool isPreload = false);

// The bundle of the enabled variant. `progress` is that of its dependencies.
Routine PreloadAssetBundleWithDependenciesCoroutine(AssetBundleInfo* info, OnBundle onFinished = {},
                                                    OnError reject = {}, OnProgress progress = {});

// `onError` is called for each name that fails, and `onFinish` when none did.
Routine PreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish = {},
                                                 OnError onError = {});
// The same, on the bundle manager.
void StartPreloadGivenAssetBundlesWithDependencies(BundleNames assetBundleNames, OnBundles onFinish = {},
                                                   OnError onError = {});

// A scene outside the manifest, or without a bundle, preloads nothing and does not finish.
Routine PreloadSceneAssetBundles(std::string sceneName, OnProgress progress = {}, Action onFinish = {},
                                 BundleNames extraDependencies = {}, OnError onError = {});

}  // namespace lk::AssetBundleDownloadHelper
