/*
 * Times one TCP connect to port 80 on a detached thread. The constructor starts Make, which
 * resolves the name, swaps it for the numeric address and lets Knock measure. The getters answer
 * with placeholders until the flag is set, and the shared Trip outlives a Ping that is destroyed
 * first.
 */
#include "engine/net/ping.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/network.h"

namespace lk {

struct Ping::Trip {
    // The worker's until it is done.
    std::string address;
    float milliseconds = -1;
    // Set last. Once a reader sees true, the address and the time are complete and no longer
    // change, so they need no lock.
    std::atomic<bool> done = false;

    void Make() {
        const addrinfo wanted{.ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        if (Network::IsReachable() && getaddrinfo(address.c_str(), "80", &wanted, &found) == 0) {
            char text[NI_MAXHOST];
            if (getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
                address = text;
            Knock(*found);
            freeaddrinfo(found);
        }
        done = true;
    }

    void Knock(const addrinfo& host) {
        const int door = socket(host.ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (door < 0) return;
        const timeval patience{.tv_sec = static_cast<time_t>(kTimeoutSeconds)};
        // On Linux the send timeout also bounds connect, which then fails after 3 seconds and
        // leaves the time at -1.
        setsockopt(door, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

        const auto start = std::chrono::steady_clock::now();
        if (connect(door, host.ai_addr, host.ai_addrlen) == 0 || errno == ECONNREFUSED)
            milliseconds = std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
        close(door);
    }
};

Ping::Ping(std::string host) : mHost(std::move(host)), mTrip(std::make_shared<Trip>(mHost)) {
    // A name lookup cannot be cut short, so nobody waits for the thread.
    std::thread(&Trip::Make, mTrip).detach();
}

bool Ping::IsDone() const { return mTrip->done; }

float Ping::Milliseconds() const { return IsDone() ? mTrip->milliseconds : -1; }

std::string Ping::Address() const { return IsDone() ? mTrip->address : mHost; }

}  // namespace lk
