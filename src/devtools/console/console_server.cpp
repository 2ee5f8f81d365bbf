#include "devtools/console/console_server.h"

#include "devtools/console/console.h"
#include "devtools/console/console_guard.h"
#include "devtools/console/console_routes.h"
#include "devtools/console/main_thread_queue.h"
#include "engine/engine.h"
#include "engine/net/local_addresses.h"
#include "engine/scene/scenes.h"
#include "foundation/files/platform.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

LK_COMPONENT(ConsoleServer);

namespace {

constexpr const char* kEveryInterface = "0.0.0.0";
constexpr const char* kStatusBlueprint = "DevTools/Console/status";

MainThreadQueue sQueue;

std::string PrivateAddress() {
    for (const std::string& address : LocalAddresses(IpVersion::V4)) {
        if (address.starts_with("10.") || address.starts_with("192.") || address.starts_with("172.")) return address;
    }
    return "localhost";
}

// The names by which a browser may ask for the console, beside localhost.
std::vector<std::string> OwnHosts(const std::string& listensOn) {
    if (listensOn != kEveryInterface) return {listensOn};
    return LocalAddresses(IpVersion::V4);
}

}  // namespace

Ref<ConsoleServer> ConsoleServer::Instance() {
    if (!mInstance) mInstance = Scenes::FindFirst<ConsoleServer>();
    if (!mInstance) mInstance = Node::Create("ConsoleServer")->Add<ConsoleServer>();
    return mInstance;
}

void ConsoleServer::OnCreate() {
    node->KeepAcrossScenes();
    Engine::Get().OnBetweenFrames.Add(this, &ConsoleServer::RunQueuedActions);
    // On one desktop the game is paused for as long as the browser has the focus.
    Engine::Get().OnResting.Add(this, &ConsoleServer::RunQueuedActions);
    Log::OnLine().Add(this, [this](const LogLine& line) {
        if (mRegisterLogCallback) Console::Instance().LogCallback(line);
    });
}

void ConsoleServer::OnDestroy() {
    if (listener) Stop();
}

void ConsoleServer::StartServer(int port, bool isRegisterLogCallback) {
    if (!isRunning()) Listen(port);
    mRegisterLogCallback = isRegisterLogCallback && isRunning();
}

void ConsoleServer::Listen(int port) try {
    Log::Info("Starting Console Server on port : {}", port);
    Console::Instance().NoteTime();
    sQueue.Open();
    const auto routes = std::make_shared<ConsoleRoutes>();
    const auto guard = std::make_shared<ConsoleGuard>(OwnHosts(Settings().ConsoleAddress));
    HttpServer::Options options{.gate = std::bind_front(&ConsoleGuard::Admits, guard),
                                .spoolFolder = Platform::PERSISTENT_DATA_PATH(),
                                .singleQueryNames = {ConsoleGuard::kKeyName}};
    listener = std::make_unique<HttpServer>(Settings().ConsoleAddress, port,
                                            std::bind_front(&ConsoleRoutes::Answer, routes), std::move(options));
    mPort = listener->Port();
    mLink = guard->Link(IP(), mPort);
    if (!mStatusOverlay) {
        mStatusOverlay = GameUtil::InstantiateDumpByResourcesNew(kStatusBlueprint, node);
        mStatus = mStatusOverlay->GetInChildren<Label>();
    }
    ShowStatus();
} catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
}

void ConsoleServer::Stop() {
    Log::Info("Stop listening at :{}", mPort);
    mRegisterLogCallback = false;
    // First, since the listener waits for its workers, and one of them may be waiting for this thread.
    sQueue.Close();
    listener.reset();
    mLink.clear();
    if (mStatusOverlay) std::exchange(mStatusOverlay, {})->Destroy();
}

std::string ConsoleServer::IP() const {
    const std::string& wanted = Settings().ConsoleAddress;
    const std::string address = wanted == kEveryInterface ? PrivateAddress() : wanted;
    Log::Info("IP=> {}", address);
    return address;
}

void ConsoleServer::Invoke(std::function<void()> action) { sQueue.Invoke(std::move(action)); }

void ConsoleServer::InvokeAsync(std::function<void()> action) { sQueue.InvokeAsync(std::move(action)); }

void ConsoleServer::RunQueuedActions() {
    if (listener) Console::Instance().NoteTime();
    if (mStatusOverlay) ShowStatus();
    sQueue.RunAll();
}

void ConsoleServer::AddLuaStartAction(Hook mainaction, Hook action, std::string filterKey) {
    AddCustomAction(LUA_ENTER_KEY, std::move(action));
    AddCustomAction(LUA_MAIN_ENTER_KEY, std::move(mainaction));
    Console::LUA_FILTER_KEY = std::move(filterKey);
}

ConsoleServer::Hook ConsoleServer::FindCustomAction(const std::string& key) {
    const auto found = customActions.find(key);
    return found == customActions.end() ? nullptr : found->second;
}

// Whoever holds the device may open the console, so the link shows on its screen, and nowhere else.
void ConsoleServer::ShowStatus() {
    std::string text = isRunning() ? "Console Server ：Running\n" + mLink : "Console Server ：Stopped";
    if (mStatus && mStatus->Text() != text) mStatus->SetText(std::move(text));
}

}  // namespace lk
