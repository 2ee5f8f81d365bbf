#include "devtools/dev_tools.h"

#include "devtools/cheat_system.h"
#include "devtools/colors/color_test.h"
#include "devtools/console/console_server.h"
#include "devtools/log/console_log_window.h"
#include "devtools/log/daddy.h"
#include "devtools/panel/qorvel_debug_panel_script.h"
#include "devtools/panel_openers.h"
#include "engine/scene/scenes.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/launch/vessa_game_launch.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/scene_objects.h"

namespace lk::DevTools {

namespace {

struct Tool {
    std::string_view name;
    // Either may be null.
    void (*beforeLaunch)();
    void (*onFirstPage)();
};

void SwitchLogOn() {
    Settings().IsLogEnabled = true;
    Log::SetEnabled(true);
}

void OpenLogWindow() {
    SwitchLogOn();
    if (const auto window = ResourcesManager::Load<Blueprint>(ConsoleLogWindow::kBlueprint)) window->Instantiate();
}

void OpenMenu() {
    SwitchLogOn();
    Daddy::Instance()->isOpen = true;
}

void ShowCheatButton() {
    if (CommonUI::Instance) CommonUI::Instance->DebugBtn->SetActive(true);
}

void OpenCheats() {
    ShowCheatButton();
    Scenes::OnLoaded.Add(&ShowCheatButton);
    PopupWindowFactory::Open<CheatSystem>();
}

constexpr Tool kTools[] = {
    {"cheats", nullptr, OpenCheats},
    {"colors", nullptr, [] { LoadingScene::GotoScene(ColorTest::kScene); }},
    {"log", OpenLogWindow, nullptr},
    {"menu", OpenMenu, nullptr},
    {"panel", nullptr, [] { QorvelDebugPanelScript::Create(); }},
    {"gate", nullptr, OpenGate},
    {"privacy", nullptr, OpenPrivacy},
    {"transition", nullptr, OpenTransition},
    {"watch-ads", nullptr, OpenWatchAds},
    {"dialogs", nullptr, AskThroughTheDevice},
    {"more-games", nullptr, OpenMoreGames},
    {"interstitial", nullptr, OpenInterstitials},
};

Routine WhenFirstPageIsUp(void (*open)()) {
    co_await Until([] { return static_cast<bool>(CommonUI::Instance); });
    co_await NextFrame();
    open();
}

void SwitchConsoleServer(bool on) {
    const Ref<ConsoleServer> server = ConsoleServer::Instance();
    on ? server->StartServer(VessaGameLaunch::kConsoleServerPort, true) : server->Stop();
}

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Tool& tool : kTools) names.emplace_back(tool.name);
    return names;
}

void Install(const std::string& name) {
    VessaGameLaunch::OnConsoleServerSwitched.Add(&SwitchConsoleServer);

    const Tool* tool = std::ranges::find(kTools, name, &Tool::name);
    if (tool == std::end(kTools)) return;
    if (tool->beforeLaunch) tool->beforeLaunch();
    if (tool->onFirstPage) Routines::Start(kNoOwner, WhenFirstPageIsUp(tool->onFirstPage));
}

}  // namespace lk::DevTools
