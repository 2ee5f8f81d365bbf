/*
 * Runs windows on SDL's offscreen driver and checks how they feed, shape and size the game. The
 * driver is chosen by an environment variable, which has to be set before the Window is made. The
 * first test queues its SDL events ahead of RunInWindow and judges them by what a Witness noted.
 * The others change the window or load a scene and read the state right after.
 */
#include "engine/os/window.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL.h>

#include "engine/input/input.h"
#include "engine/os/system_clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/storage/save_database.h"
#include "support/engine_test.h"

namespace lk {
namespace {

// Notes what reaches the game, and ends the run with SIGTERM once Escape has.
class Witness : public Component {
public:
    void OnUpdate() override {
        if (Input::PointerWentDown()) pressedAt = Input::PointerPosition();
        if (Input::KeyWentDown(Key::Escape)) std::raise(SIGTERM);
    }
    void OnPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnQuit() override {
        seen.push_back("quit");
        Prefs::SetInt("farewell", 1);
    }

    Vec2 pressedAt{0};
    std::vector<std::string> seen;
};

// SDL copies the event into its queue, so the address of the parameter is enough.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

TEST(WindowTest, FeedsTheGameUntilSigtermWhichIsANormalQuit) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    const ScratchFolder profile;
    SystemClock clock;
    // Twice as wide as the tablet's screen, which therefore spans x from 150 to 450.
    Window window({.width = 600, .height = 400});
    Engine engine({.dataFolder = profile.Path(), .shape = window.Shape()}, clock);
    const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 180, .y = 100}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // Comes back because Escape, the last event in the queue, makes the Witness raise SIGTERM.
    RunInWindow(engine, window);

    EXPECT_EQ(witness->seen, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
    // Across, (180 - 150) / 300 = 0.1. Upward, 100 of 400 from the top is 0.75 from the bottom.
    // One window pixel is about 5 screen pixels, so the tolerance allows for two.
    EXPECT_NEAR(witness->pressedAt.x, 0.1 * 1536, 11);
    EXPECT_NEAR(witness->pressedAt.y, 0.75 * 2048, 11);
    // The engine is still alive here, so the value set in OnQuit has to be on disk by the time
    // RunInWindow returns.
    EXPECT_EQ(SaveDatabase(profile / "save.db").ReadAll(), (Prefs::Values{{"farewell", 1}}));
}

TEST(WindowTest, TheScreenTakesTheWindowsShapeWithTheNextPage) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const ScratchFolder package;
    std::filesystem::create_directory(package / "Scenes");
    std::ofstream(package / "Scenes/Page.scene") << "{}";
    SystemClock clock;
    Window window({.width = 600, .height = 400});
    Engine engine({.packageFolder = package.Path(), .shape = window.Shape()}, clock);

    SDL_SetWindowSize(window.Handle(), 200, 400);
    ASSERT_TRUE(Scenes::Load("Page", SceneMode::Additive));
    // The window is already 200 wide, but an additive load leaves the shape as it was. The plain
    // load below takes the new one.
    EXPECT_EQ(Screen::shape, ScreenShape::Tablet);
    ASSERT_TRUE(Scenes::Load("Page"));
    EXPECT_EQ(Screen::shape, ScreenShape::Phone);
}

// Where nobody manages windows, as here, the window itself covers the display, and the picture follows its size both
// ways, however often it switches.
TEST(WindowTest, FullScreenAndBackGiveTheDrawingTheWindowsRealSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window({.width = 600, .height = 400});
    SDL_Rect display;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0);
    // The second round starts from a window that has already been full screen once.
    for (int round = 0; round < 2; ++round) {
        window.SetFullscreen(true);
        EXPECT_TRUE(window.IsFullscreen());
        EXPECT_EQ(window.SizeInPixels(), glm::ivec2(display.w, display.h));
        window.SetFullscreen(false);
        EXPECT_FALSE(window.IsFullscreen());
        EXPECT_EQ(window.SizeInPixels(), glm::ivec2(600, 400));
    }
}

}  // namespace
}  // namespace lk
