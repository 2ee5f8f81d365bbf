// A real HTTP server on a free loopback port, for as long as the object lives.
#pragma once

#include <thread>

#include <httplib.h>

namespace lk {

// Handlers run on the server's threads.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (mThread.joinable()) mThread.join();
    }

    // Call it once the routes are set. Answers "http://127.0.0.1:port".
    std::string Start() {
        const int port = bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread mThread;
};

}  // namespace lk
