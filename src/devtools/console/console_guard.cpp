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

bool IsPort(std::string_view digits) {
    constexpr size_t kLongestPort = 5;
    constexpr int kHighestPort = 65535;
    if (digits.empty() || digits.size() > kLongestPort || digits.find_first_not_of("0123456789") != digits.npos)
        return false;
    const std::optional<int> port = Strings::ParseInt(digits);
    return port && *port >= 1 && *port <= kHighestPort;
}

// The name of "name" or "name:port", in lower case; empty unless the whole text is of that form, with a name of
// letters, digits, dots and dashes alone, so that nothing after it can lead elsewhere.
std::string NameOf(std::string_view host) {
    const size_t colon = host.find(':');
    if (colon != host.npos) {
        if (!IsPort(host.substr(colon + 1))) return "";
        host = host.substr(0, colon);
    }
    const std::string name = Strings::ToLower(host);
    return name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-") == name.npos ? name : "";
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
    const std::string name = NameOf(hostHeader);
    return !name.empty() && std::ranges::find(mHosts, name) != mHosts.end();
}

}  // namespace lk
