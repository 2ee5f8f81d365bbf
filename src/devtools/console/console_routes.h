// What the console server answers. Make it on the main thread; from then on it serves on the server's workers.
#pragma once

#include <map>
#include <regex>

#include "engine/net/http_server.h"

namespace lk {

struct RequestContext {
    const HttpServer::Request& request;
    HttpServer::Response& response;
    // The request's, with "/index.html" for "/".
    std::string path;
    std::smatch match;
    // Set by a handler that leaves the request to the later routes.
    bool pass = false;
};

struct RouteAttribute {
    std::regex m_route;
    std::function<void(RequestContext&)> m_callback;
    std::regex m_methods{"(GET|HEAD)"};
    // For a handler that needs the game. Its request waits for the next frame.
    bool m_runOnMainThread = false;
};

class ConsoleRoutes {
public:
    // Further routes, tried before the files. A server that is running does not see later ones.
    static inline std::vector<RouteAttribute> customRoutes;

    ConsoleRoutes();
    ConsoleRoutes(const ConsoleRoutes&) = delete;

    void Answer(const HttpServer::Request& request, HttpServer::Response& response) const;

private:
    void Dispatch(RequestContext& context) const;
    void SendFile(RequestContext& context, bool download) const;
    void Upload(RequestContext& context) const;
    void Unzip(const std::string& archive, HttpServer::Response& response) const;

    // Without a slash at the end. The save lies in neither.
    const std::string fileRoot, cacheRoot;
    // The built-in pages, by file name.
    const std::map<std::string, std::string> internalRes;
    // In the order in which they are tried.
    std::vector<RouteAttribute> registeredRoutes;
};

}  // namespace lk
