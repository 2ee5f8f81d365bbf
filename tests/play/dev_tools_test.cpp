/*
 * Launches the whole game with a developer tool named in its options and checks what the tool does
 * to the screen, the save and the console's port. The tests share the fixture's options, which are
 * set before a launch and carry over to the next one in the same test. LaunchAtHome brings the
 * game to its home page before the tool is tried; tests about a first launch or a plain game call
 * Launch directly. Values in Prefs outlive a launch, so a later one can check what a tool left
 * behind.
 */
#include "devtools/dev_tools.h"

#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "devtools/colors/color_shader_controller.h"
#include "engine/core/strings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "game/frame/state/game_data_manager.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "modules/panels/loading_scene_script.h"
#include "play/play_test.h"

namespace lk {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class DevToolsPlay : public PlayTest {
protected:
    // The flag is stored before the first step, ahead of the launch's own ticks. If the home page
    // never comes, the assertion leaves the inner function and play is not run.
    void LaunchAtHome(const std::string& tool, const std::function<void(Driver&)>& play) {
        options.game.dev = tool;
        Launch([&](Driver& game) {
            Prefs::SetInt("LaunchIsFirstGameIn", 1);
            game.Step(0);
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
            game.Step(1);
            play(game);
        });
    }
};

TEST_F(DevToolsPlay, TheTapSequenceOpensAndClosesTheConsolesPort) {
    // A loopback address of its own, since the port is fixed and other test runs may be using it.
    options.game.consoleAddress = fmt::format("127.1.{}.{}", getpid() / 250 % 250, 1 + getpid() % 250);
    LaunchAtHome("", [&](Driver& game) {
        // Five taps in a fixed order: right edge, top left corner, bottom, left edge, top. They
        // are fractions of the screen, so they keep their places at another size.
        const auto tapSequence = [&] {
            for (const Vec2& at : {Vec2(0.99, 0.5), {0.01, 0.01}, {0.5, 0.99}, {0.01, 0.5}, {0.5, 0.01}})
                game.Tap(at * Screen::Size());
        };
        // The secret comes from the link on the label.
        std::string key;
        // The request waits on a thread of its own while this one goes on stepping the game, since
        // a game that stood still could not answer it. The result tells just whether an answer
        // came, whatever its status; that the command took effect is checked through the visitor
        // value.
        const auto run = [&] {
            auto answer = std::async(std::launch::async, [&] {
                return httplib::Client(options.game.consoleAddress, 55055)
                    .Get("/console/run?command=as visitor me&" + key);
            });
            while (answer.wait_for(1ms) != std::future_status::ready) game.Step(Time::kDelta);
            return answer.get().error();
        };

        EXPECT_EQ(run(), httplib::Error::Connection);
        tapSequence();
        game.Step(Time::kDelta);
        // A missing label becomes an empty text, so the assertion below fails with a message
        // instead of reading an empty optional.
        const std::string label = game.Find("status/canvas/label").value_or(playtest::ScreenObject{}).text;
        const std::string link = fmt::format("http://{}:55055/?key=", options.game.consoleAddress);
        ASSERT_THAT(label, HasSubstr(link));
        // The text kept still begins with "key=", because run appends it to the query as it
        // stands.
        key = label.substr(label.find("key="));
        game.SetFocused(false);  // As when the browser is on the same desktop.
        EXPECT_EQ(run(), httplib::Error::Success);
        EXPECT_EQ(Prefs::GetString("visitor"), "me");
        game.SetFocused(true);
        tapSequence();
        EXPECT_EQ(run(), httplib::Error::Connection);
    });
}

TEST_F(DevToolsPlay, EveryToolOpensOnAFirstLaunchWithoutFaults) {
    for (const std::string& name : DevTools::Names()) {
        // Names the tool in the message of a failure, as the loop would otherwise not tell which
        // one it was.
        SCOPED_TRACE(name);
        const ScratchFolder fresh;
        // Assigning the whole struct puts the fields not named here back to their defaults. The
        // fresh folder gives each tool an empty profile.
        options.game = {.profile = fresh.Path(), .dev = name};
        Launch([](Driver& game) { game.Step(12); });
    }
}

TEST_F(DevToolsPlay, TheModulesTransitionWaitsForItsAdvertAndIgnoresASecondRequest) {
    // Set before the launch, so the transition finds an advert playing from the start and has to
    // wait.
    LoadingSceneScript::IsAdPlaying = true;
    LaunchAtHome("transition", [](Driver& game) {
        ASSERT_TRUE(game.StepUntil([] { return LoadingSceneScript::IsLoading; }));
        // Asked for while a load is already under way. Had it been accepted, the page reached in
        // the end would not be Main.
        LoadingSceneScript::Load("Launch");
        game.Step(3);
        EXPECT_NE(game.Page(), "Main");
        LoadingSceneScript::IsAdPlaying = false;
        EXPECT_TRUE(game.StepUntil([] { return !LoadingSceneScript::IsLoading; }));
        EXPECT_EQ(game.Page(), "Main");
        EXPECT_TRUE(game.TapOn("commonUI/setting"));
    });
}

TEST_F(DevToolsPlay, CheatsChangeTheSave) {
    LaunchAtHome("cheats", [](Driver& game) {
        const auto cheat = [&](const char* label) { EXPECT_TRUE(game.TapOn(label)) << label; };
        // The order decides the sums: coins are emptied and then given, which leaves 999, while
        // pearls are given and then emptied, which leaves 0.
        for (const char* label : {"消耗完银币(未无限银币)", "获取银币999", "获取宝珠999", "消耗完宝珠(未无限宝珠)",
                                  "解锁所有服饰", "快速抽卡", "道具99", "所有成就", "快速过关"})
            cheat(label);
        EXPECT_EQ(GameDataManager::GetCoinNumber(), 999);
        EXPECT_EQ(GameDataManager::GetPearlNumber(), 0);
        EXPECT_EQ(Prefs::GetInt("IsClothesCheat"), 1);
        EXPECT_TRUE(std::ranges::all_of(CardManager::Instance().GetCards(), &CardItemData::IsFull));
        EXPECT_GE(CardManager::Instance().GetToolCardNum("NoFail"), 99);
        EXPECT_TRUE(AchievementManager::Instance().OwnNew());
        EXPECT_EQ(MainData::instance().GetMainLevelStar(1), 3);
    });
}

TEST_F(DevToolsPlay, TheCheatPopupMakesWayForTheMakeover) {
    LaunchAtHome("cheats", [](Driver& game) {
        ASSERT_TRUE(game.TapOn("美少女变身(延时1s出现)"));
        // The makeover comes late on purpose: after one second the cheat popup must be gone, and
        // after the next the makeover must be open.
        game.Step(1);
        EXPECT_FALSE(game.IsOpen("CheatSystem"));
        game.Step(1);
        EXPECT_TRUE(game.IsOpen("ModelTransformPanel"));
    });
}

TEST_F(DevToolsPlay, ThePanelDocksWhenDraggedAndOpensWhenTapped) {
    LaunchAtHome("panel", [](Driver& game) {
        // Let go with its middle near 900, the button must move on by itself to beyond 950. The
        // drag must not count as a tap, so the panel stays shut.
        game.Drag(game.Find("floatingRoot/toggle")->rect.Center(), {900, 500});
        game.Step(1);
        EXPECT_GT(game.Find("floatingRoot/toggle")->rect.x, 950);
        EXPECT_FALSE(game.Find("mainPanel"));

        ASSERT_TRUE(game.TapOn("floatingRoot/toggle"));
        game.Step(1);
        const Rect panel = game.Find("mainPanel")->rect;
        EXPECT_LT(panel.Max().x, 1080);
        EXPECT_GT(panel.y, 400);
        ASSERT_TRUE(game.TapOn("column/status"));
        EXPECT_THAT(game.Find("column/status")->text, HasSubstr("拉取广告：0/0"));

        ASSERT_TRUE(game.TapOn("performanceTab"));
        game.Step(0.4f);
        EXPECT_THAT(game.Find("performancePanel/info")->text, HasSubstr("帧率：60.0\n平均帧率：15.0\n"));
    });
}

// The scene frees the whole wardrobe, and the game's save keeps it so.
TEST_F(DevToolsPlay, ColoursAreTunedWithEveryItemFreeForTheGameToo) {
    // A value saved by a plain launch, to show that the colour tool works on the same save and
    // keeps what is in it.
    Launch([](Driver&) { Prefs::SetInt("mine", 7); });
    LaunchAtHome("colors", [](Driver& game) {
        game.Step(12);
        ASSERT_EQ(game.Page(), "ColorTest");
        EXPECT_EQ(Prefs::GetInt("mine"), 7);
        EXPECT_EQ(Prefs::GetInt("IsClothesCheat"), 1);

        game.Tap({540, 250});  // A cell of long hair.
        game.Step(0.5f);
        const Ref<ColorShaderController> controller = ColorShaderController::GetInstance();
        ASSERT_THAT(controller->itemKey, testing::StartsWith("Shair_"));
        // The shared material is the one being drawn, so the slider's effect can be read from it
        // directly.
        const Asset<Material> locks = controller->hair->GetInChildren<MeshRenderer>()->SharedMaterial();
        EXPECT_EQ(locks->GetFloat("_Hue"), 0);
        game.Tap({360, 2170});  // The middle of the slider "hue".
        EXPECT_NEAR(locks->GetFloat("_Hue"), 180, 20);

        // A tap on her dress tunes its material, and the cloth and item that the picker chose stay.
        const Ref<Node> chosen = controller->hair;
        const std::string chosenKey = controller->itemKey;
        game.Tap({540, 900});
        EXPECT_EQ(controller->hair, chosen);
        EXPECT_EQ(controller->itemKey, chosenKey);
        // The panel keeps its values, and they go into the material tapped.
        game.Step(0.1f);
        // 160 is the lower end of the 180 give or take 20 accepted above for the slider's middle.
        const auto tuned = [](const Asset<Material>& material) { return material->GetFloat("_Hue") > 160; };
        const auto tunedDress = [&](const Ref<MeshRenderer>& part) {
            return Strings::Contains(part->node->name, "dress") && std::ranges::any_of(part->materials, tuned);
        };
        EXPECT_TRUE(std::ranges::any_of(Node::FindActive("turntable")->GetAllInChildren<MeshRenderer>(), tunedDress));
        game.Drag({540, 900}, {630, 900});
        EXPECT_NEAR(Node::FindActive("turntable")->Forward().x, -1, 0.01);
    });
    // Without a tool, the ordinary game must find both the unlocked wardrobe and the earlier
    // value.
    options.game.dev = "";
    Launch([](Driver&) {
        EXPECT_EQ(Prefs::GetInt("IsClothesCheat"), 1);
        EXPECT_EQ(Prefs::GetInt("mine"), 7);
    });
}

}  // namespace
}  // namespace lk
