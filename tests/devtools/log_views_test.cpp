/*
 * Drives the developer log views as a user would, through queued touches, button events and text
 * commands, then reads back what they show. One test instantiates the console window's blueprint
 * and follows its blocks of text, others work the shared Daddy menu, and the last two check the
 * command replies and the capped logs. Input and log lines take effect over ticks, so a test calls
 * Tick between an action and its check.
 */
#include <gmock/gmock.h>

#include "devtools/log/console_log_window.h"
#include "devtools/log/daddy.h"
#include "devtools/log/daddy_commands.h"
#include "devtools/panel/debug_info_manager.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class LogViews : public EngineTest {
protected:
    LogViews() { options.packageFolder = kPackage; }

    // Takes a point measured from the top left, while Input counts y upwards from the bottom: a
    // tap at y 35 is queued at the screen height minus 35. Press and release need a tick each, and
    // the rest of the five let the menu react.
    void TapFromTopLeft(Vec2 point) {
        Input::QueuePointerDown({point.x, Screen::Size().y - point.y});
        Input::QueuePointerUp({point.x, Screen::Size().y - point.y});
        Tick(5);
    }
};

TEST_F(LogViews, TheWindowOpensAtAnErrorAndKeepsThreeBlocks) {
    const Ref<Node> window = Resources::Load<Blueprint>(ConsoleLogWindow::kBlueprint)->Instantiate();
    const Ref<Node> content = window->FindDeep("content");
    // Child 0 is the newest block. It is looked up afresh at each call, because blocks come and go
    // as lines arrive.
    const auto newest = [&] { return content->Child(0)->Get<Label>()->Text(); };
    Tick();
    Log::Warning("first");
    Tick(2);
    EXPECT_FALSE(content->IsActive());

    Log::Error("second");
    Tick(2);
    ASSERT_TRUE(content->IsActive());
    // Within a block the latest line stands first. The earlier warning is there too, so lines are
    // gathered even while the window is hidden.
    EXPECT_THAT(newest(), StartsWith("\n<color=red><b>second</b>"));
    EXPECT_THAT(newest(), HasSubstr("\n<color=yellow><b>first</b>"));

    // Each text alone is a block long, so four of them need more than the three blocks that the
    // window keeps, and the older ones go.
    for (const char letter : {'a', 'b', 'c', 'd'}) Log::Info("{}", std::string(ConsoleLogWindow::kBlockLength, letter));
    Tick(2);
    EXPECT_EQ(content->ChildCount(), 3);
    EXPECT_THAT(newest(), testing::AllOf(HasSubstr("dddd"), testing::Not(HasSubstr("second"))));

    window->FindDeep("clearBtn")->Get<Button>()->onClick.Raise();
    Tick(2);
    // The click is itself logged, so one block with that line remains after clearing.
    EXPECT_EQ(content->ChildCount(), 1);
    EXPECT_THAT(newest(), HasSubstr("clicked:clearBtn"));
    window->FindDeep("closeBtn")->Get<Button>()->onClick.Raise();
    Tick(2);
    EXPECT_FALSE(content->IsActive());
}

TEST_F(LogViews, EightFingersOpenTheMenuAndASecondMenuGivesWay) {
    const Ref<Daddy> menu = Daddy::Instance();
    Node::Create("second")->Add<Daddy>();
    // The check comes before each press, so seven fingers down must still leave the menu closed
    // and the eighth must open it.
    for (int finger = 1; finger <= 8; ++finger) {
        EXPECT_FALSE(menu->isOpen);
        Input::QueuePointerDown({500, 500}, finger);
        Tick();
    }
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(Scenes::FindAll<Daddy>(), std::vector{menu});
}

TEST_F(LogViews, TheMenuIsWorkedByTapsAndKeepsThemFromTheGame) {
    using enum Daddy::PrintType;
    Node::Create("EventSystem")->Add<EventSystem>();
    const Ref<Daddy> menu = Daddy::Instance();
    // No finger has touched the screen here: the error alone brings the menu up, and from then on
    // it covers the point tested below.
    Log::Error("oops");
    Tick(3);
    EXPECT_TRUE(EventSystem::HitTest({500, 500}));
    // Index 1, as another entry stands ahead of the message in this list.
    EXPECT_EQ(menu->LogOf(Error).at(1).text, "oops");
    EXPECT_EQ(menu->LogOf(Error).at(1).color, (Color{1, 0, 0}));
    EXPECT_TRUE(menu->LogOf(Warning).empty());

    TapFromTopLeft({130, 80});  // Show log window
    ASSERT_TRUE(menu->isLogWindowOpen);
    TapFromTopLeft({790, 35});
    EXPECT_EQ(menu->mPrintType, Warning);
    TapFromTopLeft({55, 35});  // Clear
    EXPECT_TRUE(menu->LogOf(All).empty());
    TapFromTopLeft({160, 35});  // Hide
    TapFromTopLeft({400, 80});  // Hide This
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(EventSystem::HitTest({500, 500}));
}

TEST_F(LogViews, TheLogMovesWithTheDrag) {
    const Ref<Daddy> menu = Daddy::Instance();
    // Forty lines give the log enough length to scroll.
    for (int i = 0; i < 40; ++i) Log::Error("line {}", i);
    menu->OpenOrCloseWindow(true);
    Tick(3);
    TapFromTopLeft({270, 35});  // Top
    ASSERT_EQ(menu->scrollPos, 0);
    const auto at = [](float y) { return Vec2(500, Screen::Size().y - y); };
    Input::QueuePointerDown(at(900));
    Tick(2);
    // One move per tick, since moves queued together merge into one. The finger travels 200 units
    // in steps of 50, and the log must have followed for more than 100.
    for (const float y : {950, 1000, 1050, 1100}) {
        Input::QueuePointerMove(at(y));
        Tick();
    }
    Input::QueuePointerUp(at(1100));
    Tick(2);
    EXPECT_GT(menu->scrollPos, 100);
}

TEST_F(LogViews, TextCommandsWriteKeysOrSayWhyNot) {
    EXPECT_EQ(DaddyCommands::WriteKeyIntValue("coins,5"), ">> coins : 0 --> 5");
    // The text is split at its first comma, so the value may hold commas itself. A key not yet
    // written shows its old value as empty, or as 0 for numbers.
    EXPECT_EQ(DaddyCommands::WriteKeyStringValue("name,a,b"), ">> name :  --> a,b");
    for (const char* wrong : {"coins,many", "coins"})
        EXPECT_THAT(DaddyCommands::WriteKeyIntValue(wrong), StartsWith("Error"));
    // Neither refused command above has touched the stored 5.
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    EXPECT_EQ(DaddyCommands::WriteKeyFloatValue("speed,1.5"), ">> speed : 0 --> 1.5");
    EXPECT_EQ(Prefs::GetFloat("speed"), 1.5f);

    EXPECT_EQ(DaddyCommands::CheckSceneNodeExist(""), ">>> DONE <<<\n");
    EXPECT_THAT(DaddyCommands::LoadScene("Cellar"), StartsWith("Error"));
    EXPECT_EQ(DaddyCommands::LoadScene("Loading"), ">>> DONE <<<\n");
    EXPECT_EQ(DaddyCommands::ShowPlayingSound(""), ">> Audios:\n");
}

TEST_F(LogViews, TheAdsAndAnalyticsLogsKeepTheirLastLines) {
    DebugInfoManager& info = DebugInfoManager::Instance();
    EXPECT_EQ(info.AdsLogContent(), "");
    for (int i = 1; i <= 150; ++i) info.RecordAdsLog(std::to_string(i));
    // With 150 recorded and 50 the oldest left, the log keeps the last 101 entries. Each ends in a
    // line break, and one more separates it from the next.
    EXPECT_THAT(info.AdsLogContent(), StartsWith("12:00:00 50\n\n12:00:00 51\n"));
    EXPECT_THAT(info.AdsLogContent(), testing::EndsWith(" 150\n"));

    for (int i = 1; i <= 1050; ++i) info.RecordFkLog(std::to_string(i));
    // The same count for the longer log: 1050 recorded and 50 the oldest left makes 1001 entries.
    EXPECT_THAT(info.FkLogContent(), StartsWith("12:00:00 50\n\n"));
    EXPECT_THAT(info.FkLogContent(), testing::EndsWith(" 1050\n"));
    EXPECT_THAT(info.AdsLogContent(), testing::EndsWith(" 150\n")) << "each log apart";
}

}  // namespace
}  // namespace lk
