// The device's own address.
#pragma once

#include "engine/net/local_addresses.h"

namespace lk::NetWorkUtils {

enum class ADDRESSFAM { IPv4, IPv6 };

// The last one that the interfaces list, so loopback only when there is no other; "" when there is none.
inline std::string GetIP(ADDRESSFAM family) {
    const auto addresses = LocalAddresses(family == ADDRESSFAM::IPv4 ? IpVersion::V4 : IpVersion::V6);
    return addresses.empty() ? "" : addresses.back();
}

}  // namespace lk::NetWorkUtils
