/*
 * Keeps one process-wide atomic value, so that readers and writers on different threads need no
 * lock.
 */
#include "engine/net/network.h"

#include <atomic>

namespace lk::Network {

namespace {

std::atomic<Reachability> sReachability = Reachability::ReachableViaLocalAreaNetwork;

}  // namespace

Reachability GetReachability() { return sReachability; }
void SetReachability(Reachability reachability) { sReachability = reachability; }

}  // namespace lk::Network
