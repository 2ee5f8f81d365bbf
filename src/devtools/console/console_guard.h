// Who may use the web console: a request that carries this run's secret, sent to a name of the console itself. The
// secret keeps out every other program and web page that can reach the port; the name keeps out a page that has its
// own name lead to this machine.
#pragma once

#include <string>
#include <vector>

#include "engine/net/http_server.h"

namespace lk {

class ConsoleGuard {
public:
    // The query value that carries the secret.
    static constexpr const char* kKeyName = "key";

    // With a new secret. `hosts` are the names and addresses by which the console may be asked, beside localhost.
    explicit ConsoleGuard(std::vector<std::string> hosts);

    bool Admits(const HttpServer::Request& head) const;
    // The address to open, secret included. Only the console's label shows it.
    std::string Link(const std::string& host, int port) const;

private:
    bool IsOwnHost(const std::string& hostHeader) const;

    const std::string mSecret;
    std::vector<std::string> mHosts;
};

}  // namespace lk
