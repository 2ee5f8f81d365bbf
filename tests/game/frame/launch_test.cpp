/*
 * Runs the launch scene through to the page it leads to, with a whole package and with damaged
 * copies. The whole runs choose the first page through a stored preference and watch the bar until
 * that page exists. DamagedLaunch copies the package and removes what the parameter names before
 * the engine starts; its tests then expect a failure notice, a way home or a recorded fault,
 * depending on what is missing. A last test checks what moving to the background logs.
 */
#include <filesystem>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/slider.h"
#include "game/frame/frame_test.h"
#include "game/frame/launch/application_scene.h"
#include "game/frame/launch/launch_scene_script.h"
#include "game/frame/page/p_base.h"
#include "game/frame/state/pref_keys.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// A first launch opens the restaurant, a later one the home page.
struct FirstPage {
    int launchedBefore;
    const char* scene;

    // The test framework finds this by argument lookup and uses it to describe the parameter when
    // a test fails.
    friend void PrintTo(const FirstPage& page, std::ostream* out) {
        *out << page.scene << (page.launchedBefore ? " on a later launch" : " on the first launch");
    }
};

using Launch = FrameTest;
class LaunchInto : public FrameTest, public testing::WithParamInterface<FirstPage> {};

// The first page is loaded once the bar is full, and the launch screen goes with the scene that it replaces.
TEST_P(LaunchInto, LoadsTheFirstPageOnceTheBarIsFull) {
    Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, GetParam().launchedBefore);
    ASSERT_TRUE(Scenes::Load("Launch"));
    const Ref<LaunchSceneScript> screen = Scenes::FindFirst<LaunchSceneScript>();
    ASSERT_TRUE(screen);
    const auto bars = screen->node->GetAllInChildren<Slider>();
    ASSERT_EQ(bars.size(), 1u);

    float lastBar = 0;
    // Gives up after 1800 ticks; the active scene is then still the wrong one and the assertion
    // below fails.
    for (int tick = 0; tick < 30 * 60 && !Scenes::FindFirst<PBase>(); ++tick) {
        // Read before the tick, because the tick that brings the page also destroys the slider.
        // lastBar therefore holds the value just before the switch.
        lastBar = bars[0]->Value();
        Tick();
    }
    ASSERT_EQ(Scenes::ActiveName(), GetParam().scene);
    EXPECT_EQ(lastBar, 1);
    // The handle empties when its object is destroyed, which shows that the old screen is really
    // gone.
    EXPECT_FALSE(screen);
    EXPECT_FALSE(Scenes::IsLoaded("Launch"));
}

INSTANTIATE_TEST_SUITE_P(Pages, LaunchInto, testing::Values(FirstPage{0, "P001_Chef"}, FirstPage{1, "Main"}),
                         [](const auto& info) {
                             // Wrapped in a string so that the text is compared, not two pointers.
                             return std::string(info.param.scene) == "Main" ? "Home" : "Restaurant";
                         });

// The shipped package, less the bundle or asset that the parameter names.
class DamagedLaunch : public FrameTest, public testing::WithParamInterface<const char*> {
protected:
    DamagedLaunch() {
        fs::copy("package", package.Path(), fs::copy_options::recursive);
        // The listing is completed before anything is removed, so the deletions cannot disturb the
        // walk. Each file with the given stem goes, whatever its folder or extension; a name that
        // matches nothing would leave the package whole.
        for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(package.Path()), {})) {
            if (fs::is_regular_file(file) && file.stem() == GetParam()) fs::remove(file);
        }
        // Replaces the folder chosen by the FrameTest constructor, which has already run, and
        // still comes before SetUp.
        options.packageFolder = package.Path();
    }

    ScratchFolder package;
};

TEST_P(DamagedLaunch, TellsThePlayerInsteadOfHanging) {
    ASSERT_TRUE(Scenes::Load("Launch"));
    EXPECT_TRUE(StepUntil([] { return static_cast<bool>(Node::FindActive("failure")); }, 30));
    EXPECT_EQ(Scenes::ActiveName(), "Launch");
    // The missing content is meant to raise faults here, so they are dropped.
    Faults::Forget();
}

INSTANTIATE_TEST_SUITE_P(Bundles, DamagedLaunch, testing::Values("interface", "restaurant"));
INSTANTIATE_TEST_SUITE_P(Tables, DamagedLaunch, testing::Values("GuestConfigByte"));

using DamagedRestaurant = DamagedLaunch;

// The alias gives these tests a suite name of their own, so the values below do not also run the
// other DamagedLaunch tests. The launch preference is left unset, which makes this a first launch:
// the restaurant opens and then gives way to the home page.
TEST_P(DamagedRestaurant, LeadsHome) {
    ASSERT_TRUE(Scenes::Load("Launch"));
    ASSERT_TRUE(StepUntil([] { return Scenes::ActiveName() == "P001_Chef"; }, 30));
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Main" && PBase::IsSceneTouchEable(); }, 30));
}

INSTANTIATE_TEST_SUITE_P(WalkGrid, DamagedRestaurant, testing::Values("StarMapData"));

// Without the host object's blueprint the launch still reaches the home page, and says what was missing.
using LaunchWithoutHost = DamagedLaunch;

TEST_P(LaunchWithoutHost, StillReachesTheHomePage) {
    // Marks a later launch, so the home page is the direct goal and not a retreat from the
    // restaurant.
    Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
    ASSERT_TRUE(Scenes::Load("Launch"));
    EXPECT_TRUE(StepUntil([] { return Scenes::ActiveName() == "Main" && PBase::IsSceneTouchEable(); }, 30));
    EXPECT_GT(Faults::Count(), 0);
    Faults::Forget();
}

INSTANTIATE_TEST_SUITE_P(HostObject, LaunchWithoutHost, testing::Values("_QVLibraryVessa_"));

TEST_F(Launch, GoingToTheBackgroundIsLoggedAndComingBackIsQuiet) {
    const auto scene = Node::Create("host")->Add<ApplicationScene>();
    std::vector<std::string> lines;
    // Added once the scene object exists, so lines logged while it is created are not collected.
    Log::OnLine().Add(kNoOwner, [&](const LogLine& line) { lines.push_back(line.text); });
    scene->ApplicationDidEnterBackground();
    scene->ApplicationWillEnterForeground();
    // The listener refers to the local lines, so it has to go before the test returns.
    Log::OnLine().Clear();
    EXPECT_THAT(lines, testing::ElementsAre("ApplicationDidEnterBackground"));
}

}  // namespace
}  // namespace lk
