// Whether the internet can be reached. While it cannot, every request fails without leaving the machine.
#pragma once

namespace lk {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// May be used from any thread.
namespace Network {

// A local network, until it is set otherwise.
Reachability GetReachability();
void SetReachability(Reachability reachability);
inline bool IsReachable() { return GetReachability() != Reachability::NotReachable; }

}  // namespace Network
}  // namespace lk
