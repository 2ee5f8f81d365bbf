#include "assets/resources_manager.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/settings/setting_asset.h"

namespace lk::ResourcesManager {

namespace {

// Empty while the bundles are switched off or not ready.
Ref<AssetBundleManager> Bundles() {
    const auto manager = Settings().isLoadFromAssetBundle ? AssetBundleManager::Instance() : nullptr;
    return manager && manager->isReady ? manager : nullptr;
}

}  // namespace

std::string BASE_PATH() {
    static std::string base;
    if (!base.empty()) return base;
    const std::string& stored = ResourcesManifest::Instance()->assetBundleLocateBasePath;
    // Not kept: the manifest may be still to come, and a base kept from before it would find no bundle all run.
    if (stored.empty()) {
        static const bool logged = (Log::Error("根路径设置错误，资源不能加载！：/"), true);
        (void)logged;
        return "/";
    }

    base = Strings::Replace(Strings::Replace(Strings::ToLower(stored), "\\", "/"), "//", "/");
    if (!base.starts_with("assets")) Log::Error("根路径设置错误，资源不能加载！：{}", base);
    if (!base.ends_with('/')) base += '/';
    return base;
}

Asset<void> Load(const AssetKind& kind, std::string_view asset, bool logError) {
    const std::string path = Strings::ToLower(asset), base = BASE_PATH();
    Asset<void> found;
    // A path that holds the base anywhere is taken for a key already.
    const bool isKeyed = path.find(base) != std::string::npos;
    if (const auto bundles = Bundles()) found = bundles->LoadAsset(kind, isKeyed ? path : base + path, logError);
    if (!found) found = kind.fromStore(path);
    return found;
}

Asset<void> TryLoad(const AssetKind& kind, std::string_view asset) {
    if (Asset<void> stored = kind.fromStore(asset)) return stored;
    const auto bundles = Bundles();
    return bundles ? bundles->TryLoadAsset(kind, BASE_PATH().append(asset)) : nullptr;
}

Promise<Asset<void>> LoadPromise(const AssetKind& kind, std::string_view asset, RetryQuestion onClickRetry) {
    using Result = Promise<Asset<void>>;
    if (asset.empty()) return Result::Rejected("asset path is NullOrEmpty");
    if (Asset<void> found = Load(kind, asset, false)) return Result::Resolved(found);
    const auto manager = AssetBundleManager::Instance();
    if (!manager) return Result::Rejected(std::string(kind.name) + " is NOT ready");
    return manager->LoadAssetPromise(kind, BASE_PATH().append(asset), onClickRetry);
}

}  // namespace lk::ResourcesManager
