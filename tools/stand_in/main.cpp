// Runs the stand-in services on loopback, and prints what they are sent.
#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include "stand_in/stand_in.h"

// The handler belongs to the whole function, so an exception during set-up also ends in exit code
// 1.
int main(int argc, char** argv) try {
    constexpr const char* kHost = "127.0.0.1";
    int port = 8642;
    CLI::App app("Stands in for Lantern Kitchen's promotion, tracking and analytics services.");
    app.add_option("--port", port)->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // Declared before the server and so destroyed after it, because the routes keep a pointer to
    // it.
    lk::StandIn services;
    httplib::Server server;
    services.onRequest = [](const httplib::Request& request) { fmt::print("{} {}\n", request.target, request.body); };
    services.Serve(server);
    if (!server.bind_to_port(kHost, port)) {
        fmt::print(stderr, "Port {} is taken.\n", port);
        return 1;
    }
    // Without line buffering, output sent to a pipe or file would sit in the buffer while the
    // server runs.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    fmt::print("./play --promo-url http://{0}:{1} --analytics-url http://{0}:{1}\n", kHost, port);
    return server.listen_after_bind() ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "stand-in: {}\n", error.what());
    return 1;
}
