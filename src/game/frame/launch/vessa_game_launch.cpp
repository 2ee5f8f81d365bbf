/*
 * Prepares the run when the first scene opens. OnCreate settles the age badge and starts the LRU
 * manager; OnStart then counts the run, makes the host object if there is none, makes the launch
 * object, and last sets up the log and the hidden commands. The shared settings are both read and
 * written on the way.
 */
#include "game/frame/launch/vessa_game_launch.h"

#include "assets/lru/lru_manager.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/launch/application_scene.h"
#include "game/frame/state/vn_data_manager.h"
#include "game/frame/util/device.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "platform/bridge/kd_application.h"

namespace lk {

LK_COMPONENT(VessaGameLaunch);

namespace {

// A missing one is a fault of the package, and the launch goes on without it.
Ref<Node> Instantiate(std::string_view path) {
    const Asset<Blueprint> blueprint = ResourcesManager::Load<Blueprint>(path);
    if (!blueprint) Faults::Note(fmt::format("There is no blueprint {}", path));
    return blueprint ? blueprint->Instantiate() : nullptr;
}

void CreateHostObject() {
    const Ref<Node> host = Instantiate("Blueprints/_QVLibraryVessa_");
    // Without its blueprint there is no host, and neither component below runs.
    if (!host) return;
    host->Add<ApplicationScene>();
    host->Add<UpdateGetfreeRewardStatu>();
}

void SetUpLog() {
    const bool enabled = Settings().IsLogEnabled;
    // Written before the setting is applied, so that switching the log off cannot swallow this
    // notice.
    Log::Error("{}",
               enabled ? "SettingAsset中日志已开启，上线包请关闭！！" : "SettingAsset中日志已关闭，需要调试请打开！！");
    Log::SetEnabled(enabled);
}

void CreateHiddenCommands() {
    using enum RuntimeDebug::CommandPosEnum;
    SettingAsset& settings = Settings();
    // The default positions go into the shared settings themselves, and only when none are
    // configured.
    if (settings.CommandPostions.empty()) settings.CommandPostions = {Top, Left, Right, Bottom, RightTop};

    RuntimeDebug::CreateRuntimeCommand("LogSwitcher", settings.CommandPostions, Log::SetEnabled);
    RuntimeDebug::CreateRuntimeCommand("ConsoleServerSwitcher", settings.ConsoleCommandPositions, [](bool on) {
        // The console's command sets the log to the same state first, so the log is already on
        // when the listeners hear that the console starts.
        Log::SetEnabled(on);
        VessaGameLaunch::OnConsoleServerSwitched.Raise(on);
    });
}

}  // namespace

void VessaGameLaunch::Describe(Fields& f) { f("age8", age8); }

void VessaGameLaunch::OnCreate() {
    Ex::SetActiveGracefully(age8, GameUtil::IsChinaAndroid() && !GameUtil::IsChannel("CHUANYIN"));
    LRUManager::Instance().Init();
}

void VessaGameLaunch::OnStart() {
    VNDataManager::AddRunGameCount();
    // The host object outlives its scene, so a second visit to this one must not make another.
    if (!KDApplication::AppInstance()) CreateHostObject();
    // Overrides whatever the settings held, before the launch object is made and can read it.
    Settings().IsNeedHotFix = true;
    Instantiate("Blueprints/GameLaunch");
    SetUpLog();
    CreateHiddenCommands();
}

}  // namespace lk
