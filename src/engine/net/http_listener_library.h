// The HTTP server's listener lies in a library of its own, loaded when the first server starts: the HTTP library that
// it is built on sets up OpenSSL as it is loaded, its configuration included, which would cost every launch 2 MiB for a
// server that only the developer console runs.
#pragma once

#include <memory>
#include <string>

#include "engine/net/http_server.h"

namespace lk {

class HttpServer::Listener {
public:
    virtual ~Listener() = default;
    virtual int Port() const = 0;
    virtual bool IsRunning() const = 0;
};

// The library reaches nothing of the engine but its headers, and what it is handed.
struct HttpListenerLibrary {
    // Throws std::runtime_error when it cannot listen there. `newName` makes a name that no other file has.
    std::unique_ptr<HttpServer::Listener> (*listen)(const std::string& address, int port, HttpServer::Handler handler,
                                                    HttpServer::Options options, std::string (*newName)());
    std::string (*unescape)(const std::string& text);

    // The library's one symbol.
    static constexpr const char* kEntry = "lkHttpListenerLibrary";
};

}  // namespace lk
