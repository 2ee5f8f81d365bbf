#include "devtools/console/console_guard.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/os/os.h"

namespace lk {

namespace {

constexpr size_t kSecretBytes = 16;

// Takes as long whichever byte differs, so that the time of a refusal tells nothing about the secret.
bool SameInConstantTime(std::string_view given, std::string_view secret) {
    if (given.size() != secret.size()) return false;
    unsigned char difference = 0;
    for (size_t index = 0; index < secret.size(); ++index) difference |= given[index] ^ secret[index];
    return difference == 0;
}

// "name:port" or "[address]:port" without its port.
std::string WithoutPort(std::string host) {
    const size_t colon = host.rfind(':');
    if (colon != std::string::npos && host.find(']', colon) == std::string::npos) host.resize(colon);
    return Strings::ToLower(host);
}

}  // namespace

ConsoleGuard::ConsoleGuard(std::vector<std::string> hosts)
    : mSecret(Os::SecretHex(kSecretBytes)), mHosts(std::move(hosts)) {
    mHosts.insert(mHosts.end(), {"localhost", "127.0.0.1"});
    for (std::string& host : mHosts) host = Strings::ToLower(host);
}

bool ConsoleGuard::Admits(const HttpServer::Request& head) const {
    const bool hasSecret = SameInConstantTime(head.query.ValueOr(kKeyName), mSecret);
    return IsOwnHost(head.headers.ValueOr("host")) && hasSecret;
}

std::string ConsoleGuard::Link(const std::string& host, int port) const {
    return fmt::format("http://{}:{}/?{}={}", host, port, kKeyName, mSecret);
}

bool ConsoleGuard::IsOwnHost(const std::string& hostHeader) const {
    return std::ranges::find(mHosts, WithoutPort(hostHeader)) != mHosts.end();
}

}  // namespace lk
