#include <filesystem>

#include "engine/core/faults.h"
#include "game/frame/frame_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// The shipped package, less the bundle or asset that the parameter names.
class DamagedLaunch : public FrameTest, public testing::WithParamInterface<const char*> {
protected:
    DamagedLaunch() {
        fs::copy("package", package.Path(), fs::copy_options::recursive);
        for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(package.Path()), {})) {
            if (fs::is_regular_file(file) && file.stem() == GetParam()) fs::remove(file);
        }
        options.packageFolder = package.Path();
    }

    ScratchFolder package;
};

TEST_P(DamagedLaunch, TellsThePlayerInsteadOfHanging) {
    ASSERT_TRUE(Scenes::Load("Launch"));
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Node::FindActive("failure")); }, 30));
    EXPECT_EQ(Scenes::ActiveName(), "Launch");
    Faults::Forget();
}

INSTANTIATE_TEST_SUITE_P(Bundles, DamagedLaunch, testing::Values("interface", "restaurant"));

using DamagedRestaurant = DamagedLaunch;

TEST_P(DamagedRestaurant, LeadsHome) {
    ASSERT_TRUE(Scenes::Load("Launch"));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "P001_Chef"; }, 30));
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Main" && PBase::IsSceneTouchEable(); }, 30));
}

INSTANTIATE_TEST_SUITE_P(WalkGrid, DamagedRestaurant, testing::Values("StarMapData"));

}  // namespace
}  // namespace lk
