// The web console's server, which a hidden tap sequence switches on. Only the link on its label opens it: see
// docs/devtools.md.
#pragma once

#include <map>

#include "engine/net/http_server.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace lk {

class ConsoleServer : public Component {
public:
    // Takes a text and answers one, on the main thread.
    using Hook = std::function<std::string(const std::string&)>;

    static constexpr const char* LUA_ENTER_KEY = "enterlua";
    static constexpr const char* LUA_MAIN_ENTER_KEY = "enterluamain";
    // Gets an uploaded archive's path, a comma and the folder to unpack it into, and answers "false" when it failed.
    static constexpr const char* kUnzipKey = "unzip";

    // Found in the scenes, or made on first use.
    static Ref<ConsoleServer> Instance();

    // At the settings' ConsoleAddress; port 0 takes a free one. A server that runs keeps its port, and one that cannot
    // listen logs an error.
    void StartServer(int port, bool isRegisterLogCallback);
    void Stop();

    bool isRunning() const { return listener && listener->IsRunning(); }
    int Port() const { return mPort; }
    // Where a browser on the same network finds it.
    std::string IP() const;
    // The address to open, with this run's secret; empty while it is off.
    const std::string& Link() const { return mLink; }

    // From any thread. The main thread runs the action between two ticks, and also while the game is paused. Invoke
    // waits for that, and throws when the action fails or the server stops first.
    static void Invoke(std::function<void()> action);
    static void InvokeAsync(std::function<void()> action);

    static void AddCustomAction(const std::string& key, Hook hook) { customActions[key] = std::move(hook); }
    static void AddLuaStartAction(Hook mainaction, Hook action, std::string filterKey);
    // Empty when there is none.
    static Hook FindCustomAction(const std::string& key);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Listen(int port);
    void RunQueuedActions();
    void ShowStatus();

    static inline Ref<ConsoleServer> mInstance;
    static inline std::map<std::string, Hook> customActions;

    std::unique_ptr<HttpServer> listener;
    int mPort = 0;
    bool mRegisterLogCallback = false;
    std::string mLink;
    // Exists for as long as the listener does.
    Ref<Node> mStatusOverlay;
    Ref<Label> mStatus;
};

}  // namespace lk
