#include "game/frame/launch/game_launch_blueprint.h"

#include "assets/bundles/asset_bundle_download_helper.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/os/os.h"
#include "engine/os/system_info.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/helpers/bool_text.h"
#include "game/frame/config/app_tables.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/launch/application_scene.h"
#include "game/frame/launch/launch_scene_script.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/sound/sound_utils.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/util/device.h"
#include "platform/abgroup/ab_group_manager.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(GameLaunchBlueprint);

namespace {

// The restaurant with its tutorial, until that has once been reached.
std::string FirstScene() {
    return GameUtil::GetPageName(Prefs::GetInt(PrefKeys::kLaunchIsFirstGameIn) == 0 ? PageNumber::P001
                                                                                    : PageNumber::P000);
}

// The first page goes on to be read again just before its load; it replaces the launch scene, and with it this object,
// so the load runs on the bundle manager.
Routine OpenFirstPage(Callback<const std::string&> onError) {
    co_await SceneManager::LoadSceneAsync(FirstScene(), SceneMode::Single, {}, {}, onError);
}

}  // namespace

void GameLaunchBlueprint::Describe(Fields& f) { f("preloadRatio", preloadRatio); }

void GameLaunchBlueprint::OnStart() {
    mLaunchSceneScript = Scenes::FindFirst<LaunchSceneScript>();
    Start(Launch());
}

Routine GameLaunchBlueprint::Launch() {
    co_await ABGroupManager::Instance().LoadEqpCfg();
    const auto [group, isLow] = ABGroupManager::Instance().TryGetABGroup(SystemInfo::Get().appVersion, {1.0}, true);
    s_isLowPhone = isLow;
    Log::Error("VNIsAssetBundleShouldBeCached isLow:{}", BoolText(isLow));

    co_await Until([] { return AssetBundleManager::Instance()->WaitForLaunch(); });
    if (AssetBundleManager::Instance()->isFailed) co_return Fail("the bundles could not be set up");
    ConfigureBundles();
    co_await InitSingleCoroutine();
}

void GameLaunchBlueprint::ConfigureBundles() {
    ResourcesManifest& manifest = AssetBundleManager::Instance()->ResourcesManifest();
    if (GameUtil::IsChinese()) Log::Error("webbbbbbbbbb");
    manifest.variantGroups.EnableGroupVariant(GameUtil::IsChinese() ? "webgl" : "google");
    manifest.isUsingLRU = !s_isLowPhone;
}

Routine GameLaunchBlueprint::InitSingleCoroutine() {
    Log::Info("CHANNEL:{}", QVNative::Instance().GetChannelName());
    QVNative::Instance().Start(ApplicationScene::ChannelInfo().PACKAGE_NAME);
    co_await RequestPreloads();
    if (mHasFailed) co_return;
    // Neither the map nor the restaurant can be drawn without the levels, so their absence is told as a bundle's is.
    if (!GuestConfigByte::Instance()) co_return Fail("the level table is missing or damaged");

    const auto showProgress = [this](float share) { mLaunchSceneScript->ProgressTo(Lerp(preloadRatio, 1, share)); };
    const WaitUntilSceneIsReady ready(FirstScene(), {this, showProgress}, LoadingScene::ExtraBundlesOf(FirstScene()));
    co_await ready;
    if (ready.Error()) co_return Fail(*ready.Error());
    co_await mLaunchSceneScript->ProgressToCoroutine(1);

    SoundUtils::Initialize();
    isLoadFinish = true;
    AssetBundleManager::Instance()->Start(OpenFirstPage({this, &GameLaunchBlueprint::Fail}));
}

Routine GameLaunchBlueprint::RequestPreloads() {
    const BundleInfos bundles = AssetBundleManager::Instance()->ResourcesManifest().GetAllPreloadAssetBundleInfos();
    for (AssetBundleInfo* bundle : bundles) {
        // Offline every preload fails, although the packaged copy of each bundle is on the device: the launch takes
        // that, and gives up only on a bundle that it cannot open either.
        const auto failed = [this, bundle](const std::string& why) {
            const Ref<AssetBundleManager> manager = AssetBundleManager::Instance();
            AssetBundleInfo* enabled = manager->ResourcesManifest().RemapAssetBundleInfo(bundle);
            if (enabled && manager->LoadAssetBundleAndDependencies(enabled, false)) {
                ++mPreloadsArrived;
            } else {
                Fail(why);
            }
        };
        Start(AssetBundleDownloadHelper::PreloadAssetBundleWithDependenciesCoroutine(
            bundle, {this, [this] { ++mPreloadsArrived; }}, {this, failed}));
    }
    while (mPreloadsArrived < bundles.size() && !mHasFailed) {
        mLaunchSceneScript->ProgressTo(preloadRatio * static_cast<float>(mPreloadsArrived) /
                                       static_cast<float>(bundles.size()));
        co_await NextFrame();
    }
    co_await NextFrame();
}

namespace {

// The bundles are copied out of the package on the first launch, and that is where a small disk fails.
bool HasNoRoomForBundles() {
    const EngineOptions& folders = Engine::Get().Options();
    return Os::HasLessRoomThan(folders.dataFolder, Os::SizeOfFiles(folders.packageFolder + "/AssetBundle"));
}

}  // namespace

void GameLaunchBlueprint::Fail(const std::string& why) {
    Faults::Note("The launch failed: " + why);
    mHasFailed = true;
    mLaunchSceneScript->ShowFailure(HasNoRoomForBundles());
}

}  // namespace lk
