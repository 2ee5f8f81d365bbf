/*
 * Walks the system's interface list and turns each address of the wanted family into numeric text,
 * without a name lookup. A failed query gives an empty list.
 */
#include "engine/net/local_addresses.h"

#include <ifaddrs.h>
#include <netdb.h>

namespace lk {

std::vector<std::string> LocalAddresses(IpVersion version) {
    const int family = version == IpVersion::V4 ? AF_INET : AF_INET6;
    const socklen_t size = version == IpVersion::V4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    std::vector<std::string> addresses;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return addresses;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        char text[NI_MAXHOST];
        // An interface may have no address at all, and one with several appears once for each.
        if (!each->ifa_addr || each->ifa_addr->sa_family != family) continue;
        if (getnameinfo(each->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text);
    }
    freeifaddrs(interfaces);
    return addresses;
}

}  // namespace lk
