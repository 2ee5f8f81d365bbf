/*
 * Launches the whole game and steps it until an expected page is open, to check how asset bundles
 * behave offline, after damage and by language. The launches of one test build on each other, so
 * the second can damage a bundle and must still arrive without a network.
 */
#include <filesystem>

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/utils.h"
#include "assets/dynamic/dynamic_asset.h"
#include "assets/scene_manager.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/pref_keys.h"
#include "play/play_test.h"

namespace lk {
namespace {

using BundleLaunch = PlayTest;

TEST_F(BundleLaunch, WorksOfflineAndRepairsATruncatedBundle) {
    Launch([](Driver& game) {
        Network::SetReachability(Reachability::NotReachable);
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P001_Chef"; }, 1));
    });
    Launch([](Driver& game) {
        Network::SetReachability(Reachability::NotReachable);
        // Throws if the file does not exist, so the bundle has to be in place by now.
        std::filesystem::resize_file(QVLibraryVessaAssetBundle::Utils::GetFileFullName("home"), 100);
        // With this set, the launch is expected at Main and not at P001_Chef.
        Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
        // In game time, of which each bundle costs two ticks.
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }, 0.9f));
    });
}

TEST_F(BundleLaunch, TheLoadingLogoComesFromTheVariantOfTheLanguage) {
    for (const auto& [language, picture] :
         {std::pair{"en", "UI/Loading/google/logo"}, {"zh", "UI/Loading/webgl/logo"}}) {
        options.game.language = language;
        Launch([&](Driver& game) {
            // Waits out the launch's own loading, so that the logo examined belongs to the scene
            // loaded below.
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P001_Chef" && !LoadingScene::IsLoading; }));
            AssetBundleManager::Instance()->Start(SceneManager::LoadSceneAsync("Loading", SceneMode::Additive));
            ASSERT_TRUE(game.StepUntil([] { return Scenes::IsLoaded("Loading"); }));
            const Ref<DynamicAsset> logo = Scenes::FindFirst<LoadingScene>()->node->GetInChildren<DynamicAsset>();
            EXPECT_EQ(logo->assetData->path, picture);
            // The path alone shows the choice of variant; this shows that its picture was really
            // loaded.
            EXPECT_TRUE(logo->MainTexture());
        });
    }
}

}  // namespace
}  // namespace lk
