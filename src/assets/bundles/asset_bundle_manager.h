// The owner of asset delivery. At start-up it reads the manifest and copies the packaged bundles to local storage; from
// then on it loads from them, and runs the routines that must outlive a page.
#pragma once

#include "assets/bundles/asset_kind.h"
#include "assets/bundles/updater.h"
#include "assets/manifest/resources_manifest.h"
#include "foundation/sceno_singleton.h"

namespace lk {

class AssetBundleManager : public ScenoSingleton<AssetBundleManager> {
public:
    struct AssetBundleDelegates {
        // Set by the first promise load that brings one.
        static inline RetryQuestion OnClickRetry;
        // The bytes, their URL and the bundle's file name.
        static inline Callback<const std::string&, const std::string&, const std::string&> OnDownloadedAssetBundle;
        // Given a bundle's name and CRC, a bundle; nothing sets or asks it.
        static inline std::function<Ref<Bundle>(const std::string&, std::uint32_t)> OnTryLoadAssetBundle;
        // By bundle name. Without it, all are.
        static inline std::function<bool(const std::string&)> IsAssetBundleShouldBeCached;
    };

    // Through OnClickRetry; "no" without it.
    static Promise<bool> AskToRetry();

    // Start-up ends with one of the two set.
    bool isReady = false;
    bool isFailed = false;
    bool isLaunching = true;
    bool WaitForLaunch() const { return isReady || isFailed; }

    // Empty until start-up has read it.
    lk::ResourcesManifest& ResourcesManifest() const { return *lk::ResourcesManifest::Instance(); }
    // The game's local bundle folder, with a final slash.
    std::string ResRoot() const;
    const lk::Updater& Updater() const { return mUpdater; }

    // Loads take keys that start with the base path. The game goes through ResourcesManager.

    template <class T>
    Asset<T> LoadAsset(std::string_view assetPath, bool logError = true) {
        return std::static_pointer_cast<T>(LoadAsset(AssetKind::Of<T>(), assetPath, logError));
    }
    // When the asset's bundles cannot be loaded, they are fetched for a later call.
    template <class T>
    Asset<T> TryLoadAsset(std::string_view asset) {
        return std::static_pointer_cast<T>(TryLoadAsset(AssetKind::Of<T>(), asset));
    }
    template <class T>
    Promise<Asset<T>> LoadAssetPromise(std::string_view asset, RetryQuestion onClickRetry = {}) {
        return AssetKind::Cast<T>(LoadAssetPromise(AssetKind::Of<T>(), asset, onClickRetry));
    }
    Asset<void> LoadAsset(const AssetKind& kind, std::string_view assetPath, bool logError);
    Asset<void> TryLoadAsset(const AssetKind& kind, std::string_view asset);
    Promise<Asset<void>> LoadAssetPromise(const AssetKind& kind, std::string_view asset, RetryQuestion onClickRetry);

    // The key is in lower case and has no extension.
    lk::ResourcesManifest::Match FindAllAssetBundleNameByAsset(const std::string& asset) const {
        return ResourcesManifest().GetAllAssetBundleInfo(asset);
    }
    Ref<Bundle> LoadAssetBundleAndDependencies(const AssetBundleInfo* info, bool logError = true);
    Promise<Ref<Bundle>> LoadAssetBundleFromWebPromise(AssetBundleInfo* info);
    // Loads the scene's bundles if their files are there. False for a scene outside the manifest.
    bool CheckIsSceneReady(std::string_view sceneName, const BundleNames& extraDeps = {});

    void Init() override;
    void OnDestroy() override;
    void OnStart() override { Start(Launch()); }
    void OnUpdate() override { mUpdater.Update(); }

protected:
    virtual Routine CopyAllInitialFiles(Asset<lk::ResourcesManifest> current);

private:
    Routine Launch();
    Routine LoadResourcesManifest();
    Ref<Bundle> LoadFirstOf(const BundleInfos& bundles, bool logError);
    Routine FetchAsset(AssetKind kind, std::string asset, Promise<Asset<void>> promise, RetryQuestion onClickRetry);

    lk::Updater mUpdater;
};

}  // namespace lk
