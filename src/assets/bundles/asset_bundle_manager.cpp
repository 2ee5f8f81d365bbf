/*
 * Fills the local bundle folders at start-up, then answers asset loads from them. Launch runs in a
 * fixed order: the old cache goes, the manifest is read and built, the folders are pruned and
 * refilled, and only then is isReady settled. A load turns its path into a manifest key, and tries
 * the matching bundles in turn, each after its dependencies. The promise load goes further: when
 * no bundle opens locally it downloads one, and when that fails it may ask the player and begin
 * again.
 */
#include "assets/bundles/asset_bundle_manager.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <set>

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_helper.h"
#include "assets/bundles/logger.h"
#include "assets/bundles/utils.h"
#include "assets/download/base_downloader.h"
#include "assets/resources_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/os/window.h"
#include "foundation/files/file_helper.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

using namespace QVLibraryVessaAssetBundle;

LK_COMPONENT(AssetBundleManager);

namespace {

namespace fs = std::filesystem;

// In lower case and without the extension, as the manifest lists it.
std::string KeyOf(const AssetKind& kind, std::string_view path) {
    return std::string(Strings::WithoutSuffix(Resources::KeyOf(path, kind.extension), kind.extension));
}

// Inside a bundle, assets go by the paths by which content refers to them.
Asset<void> TakeFrom(Ref<Bundle> bundle, const AssetKind& kind, std::string_view key) {
    // With a base path of "base/", the key "base/ui/icon" is looked up as "ui/icon"; a key without
    // the base is used as it stands. An empty bundle gives an empty asset, so callers need not
    // test first.
    const std::string base = ResourcesManager::BASE_PATH();
    return bundle ? kind.fromBundle(*bundle, key.starts_with(base) ? key.substr(base.size()) : key) : nullptr;
}

// A local bundle that already equals the packaged one, by the manifest's size and CRC, is not copied again.
bool IsCurrent(const fs::path& file, std::int64_t size, std::uint32_t crc) {
    std::error_code error;
    // The link itself is looked at, not its target, so a symbolic link never counts as current.
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    // The size is compared first because it spares reading a file that cannot match. On failure
    // file_size gives -1 after the cast, which a size of -1 would equal, hence the test of the
    // error as well.
    if (static_cast<std::int64_t>(fs::file_size(file, error)) != size || error) return false;
    // Read a block at a time: a whole bundle in memory would raise the launch's peak.
    std::ifstream stream(file, std::ios::binary);
    return Utils::ComputeCRC32(stream) == crc;
}

// Leaves in the bundle folders only the current bundles: every other file goes, as if the folders had been emptied and
// refilled. All before any file is copied, since one folder may lie inside another.
std::set<fs::path> KeepCurrentFiles(const ResourcesManifest& manifest) {
    std::set<fs::path> current, folders;
    // The files are read side by side: each is read whole, and a launch waits for the slowest.
    std::vector<std::pair<fs::path, std::future<bool>>> checks;
    for (const AssetBundleInfo& info : manifest.assetBundleInfos) {
        // An empty name would resolve to the game's folder itself, not to a file in it.
        if (info.fileName.empty()) continue;
        // Normal form, since these paths are later compared element by element with those from the
        // folder walk.
        const fs::path file = fs::path(Utils::GetFileFullName(info.fileName)).lexically_normal();
        folders.insert(file.parent_path());
        checks.emplace_back(file, std::async(std::launch::async, IsCurrent, file, info.size, info.crc));
    }
    for (auto& [file, isCurrent] : checks) {
        // get() throws again whatever a check threw, which leaves the function before anything has
        // been deleted.
        if (isCurrent.get()) current.insert(file);
    }
    // Paths sort element by element, so a folder's files come right after the folder. With /a/b/x
    // and /a/c current, the first path after /a/b is /a/b/x, which begins with the whole folder:
    // it is kept. After /a/bb comes /a/c, which differs in the second name: that folder holds
    // nothing current.
    const auto holdsCurrent = [&](const fs::path& folder) {
        const auto after = current.upper_bound(folder);
        return after != current.end() && std::ranges::mismatch(folder, *after).in1 == folder.end();
    };
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (!fs::is_directory(folder, error)) continue;
        for (auto entry = fs::recursive_directory_iterator(folder, error); entry != fs::recursive_directory_iterator();
             entry.increment(error)) {
            const fs::path path = entry->path().lexically_normal();
            // A link to a folder is treated as a file, so the walk does not follow it, and only
            // the link is removed.
            const bool isFolder = entry->is_directory(error) && !entry->is_symlink(error);
            if (isFolder ? holdsCurrent(path) : current.contains(path)) continue;
            // The folder is about to be deleted whole, so the walk must not try to enter it on the
            // next increment.
            if (isFolder) entry.disable_recursion_pending();
            Logger::Log("   Delete directory:{}", path.string());
            fs::remove_all(path, error);
        }
    }
    return current;
}

// Each bundle that is copied costs the launch three ticks, and no progress is shown for them.
void SetHurry(bool hurry) {
    if (Window* window = Window::Current()) window->hurries = hurry;
}

}  // namespace

void AssetBundleManager::Init() {
    KDSound2D::clipLoader = [](std::string_view path) { return ResourcesManager::Load<AudioClip>(path, true); };
    KDSound2D::clipTryLoader = &ResourcesManager::TryLoad<AudioClip>;
}

void AssetBundleManager::OnDestroy() {
    BaseDownloader::ClearAllDownloads();
    ScenoSingleton::OnDestroy();
}

// The empty file name leaves the path ending in its slash: for a game named "Demo", the local tree
// followed by "/demo/".
std::string AssetBundleManager::ResRoot() const { return Utils::GetFileFullName(""); }

Routine AssetBundleManager::Launch() {
    SetHurry(true);
    // This must come before the copying, as it may delete the very tree that the copying fills.
    Faults::Guard(&Utils::ClearObsoleteCache);
    co_await LoadResourcesManifest();
    co_await CopyAllInitialFiles(lk::ResourcesManifest::Instance());
    SetHurry(false);
    isLaunching = false;
    // Any coded error logged so far in the run fails the launch, wherever it came from; errors
    // logged as NotDefined do not.
    isReady = Logger::ErrorCode() == ErrorCode::None;
    isFailed = !isReady;
}

Routine AssetBundleManager::LoadResourcesManifest() {
    const auto packaged = Resources::Load<lk::ResourcesManifest>(Utils::RESOURCES_MANIFEST_FILE_NAME);
    // Without a packaged manifest the present instance stays, and is built all the same. Inside
    // this class the bare name ResourcesManifest is the accessor, so the type needs its lk::
    // prefix.
    if (packaged) lk::ResourcesManifest::Instance() = packaged;
    co_await NextFrame();
    co_await ResourcesManifest().Build();
}

Routine AssetBundleManager::CopyAllInitialFiles(Asset<lk::ResourcesManifest> current) {
    Logger::Log("   => CopyAllInitialFiles : copy assetbundle");
    std::set<fs::path> kept;
    // The set is assigned only when the pass has run to its end. While it is empty, no bundle is
    // passed over as current.
    Faults::Guard([&] { kept = KeepCurrentFiles(*current); });
    for (const AssetBundleInfo& info : current->assetBundleInfos) {
        Logger::Log("    => CopyAllInitialFiles : {}", info.assetBundleName);
        // The path is built and normalised just as in KeepCurrentFiles; any difference would miss
        // the set and copy a current bundle again.
        if (info.fileName.empty() || kept.contains(fs::path(Utils::GetFileFullName(info.fileName)).lexically_normal()))
            continue;
        // Once, not until there is time: where the frame's other steps always take longer, there never would be.
        if (mUpdater.Busy()) co_await NextFrame();
        co_await Utils::StartCopyInitialFile(info.fileName);
    }
    Logger::Log(" => CopyAllInitialFiles End");
}

Asset<void> AssetBundleManager::LoadAsset(const AssetKind& kind, std::string_view assetPath, bool logError) try {
    if (!isReady) return nullptr;
    const auto match = FindAllAssetBundleNameByAsset(KeyOf(kind, assetPath));
    return TakeFrom(LoadFirstOf(match.bundles, logError), kind, match.key);
} catch (const std::exception& error) {
    // The code sticks in the logger, but isReady was settled by Launch and is not changed here.
    Logger::LogError(error.what(), ErrorCode::ExceptionError);
    return nullptr;
}

Asset<void> AssetBundleManager::TryLoadAsset(const AssetKind& kind, std::string_view asset) {
    const auto match = FindAllAssetBundleNameByAsset(KeyOf(kind, asset));
    const Ref<Bundle> bundle = LoadFirstOf(match.bundles, true);
    // No match means that the manifest does not know the asset, so there is nothing to fetch. A
    // bundle that opens but lacks the asset starts no fetch either.
    if (!bundle && !match.bundles.empty())
        Start(AssetBundleDownloadHelper::PreloadGivenAssetBundlesCoroutine(match.bundles));
    return TakeFrom(bundle, kind, match.key);
}

Promise<Asset<void>> AssetBundleManager::LoadAssetPromise(const AssetKind& kind, std::string_view asset,
                                                          RetryQuestion onClickRetry) {
    // Done before the readiness test, so even a load that is turned away leaves its question for
    // later failures. A question already set is not replaced.
    if (!AssetBundleDelegates::OnClickRetry) AssetBundleDelegates::OnClickRetry = onClickRetry;
    if (!isReady) return Promise<Asset<void>>::Rejected(std::string(kind.name) + " is NOT ready");
    const Promise<Asset<void>> promise;
    Start(FetchAsset(kind, Strings::ToLower(asset), promise, std::move(onClickRetry)));
    return promise;
}

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's arguments would dangle after the first wait.
Routine AssetBundleManager::FetchAsset(AssetKind kind, std::string asset, Promise<Asset<void>> promise,
                                       RetryQuestion onClickRetry) {
    const auto match = FindAllAssetBundleNameByAsset(KeyOf(kind, asset));
    if (match.bundles.empty()) co_return promise.Reject("can NOT find asset's assetbundles:" + asset);
    const auto settle = [&](const Asset<void>& found) {
        found ? promise.Resolve(found) : promise.Reject("Failed load asset from assetbundle:" + asset);
    };

    // The key that the manifest matched may differ from the one asked for, as a variant's or a greedy match.
    if (const Ref<Bundle> bundle = LoadFirstOf(match.bundles, true)) {
        // The path asked for is tried before the matched one. If the bundle has neither, the
        // promise is rejected without a download.
        const Asset<void> asked = TakeFrom(bundle, kind, KeyOf(kind, asset));
        co_return settle(asked ? asked : TakeFrom(bundle, kind, match.key));
    }

    // Locally each match was tried, but only the first is fetched, with its dependencies.
    const Promise<Ref<Bundle>> fetch = LoadAssetBundleFromWebPromise(match.bundles.front());
    co_await fetch;
    // A fetch that came home without a bundle is not asked about again.
    if (fetch.Value()) co_return settle(TakeFrom(*fetch.Value(), kind, match.key));

    // Reached only when the fetch was rejected; its error is what the caller gets if there is no
    // retry.
    const std::string error = fetch.Error().value_or("");
    if (!AssetBundleDelegates::OnClickRetry) co_return promise.Reject(error);
    const Promise<bool> retry = AskToRetry();
    co_await retry;
    if (retry.Error()) co_return promise.Reject(*retry.Error());
    // Both "no" and a missing value differ from true, so either one ends the load.
    if (retry.Value() != true) co_return promise.Reject(error);
    // A retry is a whole new load, local files first, whose outcome settles the promise the caller
    // already holds. It can fail and ask again, as often as the player agrees.
    LoadAssetPromise(kind, match.key, onClickRetry).Forward(promise);
}

Promise<bool> AssetBundleManager::AskToRetry() {
    const Promise<bool> answer;
    if (!AssetBundleDelegates::OnClickRetry) {
        answer.Resolve(false);
        return answer;
    }
    try {
        // The callback holds its own copy of the promise, which shares the outcome with the one
        // returned, so the answer may come long after this method has ended.
        AssetBundleDelegates::OnClickRetry({kNoOwner, [answer](bool retry) { answer.Resolve(retry); }});
    } catch (const std::exception& error) {
        answer.Reject(error.what());
    }
    return answer;
}

// The order of the list decides: the first bundle that opens with all its dependencies wins, and a
// failure just moves on to the next.
Ref<Bundle> AssetBundleManager::LoadFirstOf(const BundleInfos& bundles, bool logError) {
    for (const AssetBundleInfo* info : bundles) {
        if (const Ref<Bundle> bundle = LoadAssetBundleAndDependencies(info, logError)) return bundle;
    }
    return {};
}

Ref<Bundle> AssetBundleManager::LoadAssetBundleAndDependencies(const AssetBundleInfo* info, bool logError) {
    if (!info || info->assetBundleName.empty()) {
        Logger::LogError("assetbundlename is null!");
        return {};
    }
    // Dependencies are opened first, and one that is missing ends the attempt, so a bundle is
    // never answered without them. Those opened before the miss are not closed here. The flag
    // silences only this miss, not the error for an empty name above.
    for (const AssetBundleInfo* dependency : ResourcesManifest().GetAllDependencyInfos(*info)) {
        if (AssetBundleHelper::LoadAssetBundle(*dependency)) continue;
        if (logError) {
            Logger::LogError(fmt::format("{}'s Dependency AssetBundle can't find. Name is {}!", info->assetBundleName,
                                         dependency->ToString()));
        }
        return {};
    }
    return AssetBundleHelper::LoadAssetBundle(*info);
}

// Turns the routine's two callbacks into one promise; their copies share its outcome with the
// caller's.
Promise<Ref<Bundle>> AssetBundleManager::LoadAssetBundleFromWebPromise(AssetBundleInfo* info) {
    const Promise<Ref<Bundle>> promise;
    Start(AssetBundleDownloadHelper::PreloadAssetBundleWithDependenciesCoroutine(
        info, {this, [promise](Ref<Bundle> bundle) { promise.Resolve(bundle); }},
        {this, [promise](const std::string& error) { promise.Reject(error); }}));
    return promise;
}

bool AssetBundleManager::CheckIsSceneReady(std::string_view sceneName, const BundleNames& extraDeps) {
    SceneInfo* scene = ResourcesManifest().GetSceneInfoBySceneName(sceneName);
    if (!scene) return false;
    // Set before the search and the load below, and written to the manifest's entry, so the names
    // outlast this call.
    scene->SetExtraDependencies(extraDeps);
    const AssetBundleInfo* info = ResourcesManifest().FindAssetBundleByScene(scene);
    // The name is tested here because the load would log an empty one as an error. A missing
    // dependency is an ordinary "no" for this question, so it is not logged.
    return info && !info->assetBundleName.empty() && LoadAssetBundleAndDependencies(info, false);
}

}  // namespace lk
