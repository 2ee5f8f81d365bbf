#include <filesystem>

#include "assets/bundles/utils.h"
#include "engine/net/network.h"
#include "engine/storage/prefs.h"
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
        std::filesystem::resize_file(QVLibraryVessaAssetBundle::Utils::GetFileFullName("home"), 100);
        Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
        // In game time, of which each bundle costs two ticks.
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }, 0.9f));
    });
}

}  // namespace
}  // namespace lk
