/*
 * Runs a GameLaunch component over the small package of PackageTest, once to the end and once with
 * a bundle file missing. Place loads the Launch scene and records progress; each test then steps
 * the engine until the outcome shows.
 */
#include "assets/game_launch.h"

#include <gmock/gmock.h>

#include "assets/package_test.h"

namespace lk {
namespace {

struct Launcher : PackageTest {
    Ref<GameLaunch> Place() {
        Scenes::Load("Launch");
        const auto launcher = Node::Create("launcher")->Add<GameLaunch>();
        launcher->firstSceneName = "Hall";
        launcher->OnUpdateProgress = {launcher, [this](float fraction) { progress.push_back(fraction); }};
        return launcher;
    }
    std::vector<float> progress;
};

TEST_F(Launcher, GoesFromTheManifestToTheFirstScene) {
    const auto launcher = Place();
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Hall"; }));
    EXPECT_FALSE(launcher);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    ASSERT_THAT(progress, testing::Contains(1.0f));
    EXPECT_GE(progress.front(), 0.6f);
}

TEST_F(Launcher, EndsWithAnErrorWhenAPreloadFails) {
    // The file has to go before Place, so that the launch meets the gap on its way.
    FileHelper::DeleteFile(Utils::GetInitialFileFullName("food"));
    const auto launcher = Place();
    EXPECT_TRUE(StepUntil([&] { return launcher->Error().has_value(); }));
    Step(1);
    EXPECT_EQ(Scenes::ActiveName(), "Launch");
    EXPECT_EQ(Routines::Count(), 0);
}

}  // namespace
}  // namespace lk
