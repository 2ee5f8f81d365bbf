// The addresses of this machine's network interfaces.
#pragma once

#include <string>
#include <vector>

namespace lk {

enum class IpVersion { V4, V6 };

// As text, in the system's order.
std::vector<std::string> LocalAddresses(IpVersion version);

}  // namespace lk
