// Connections of a server that have not yet sent a whole request head. One thread watches them all, so that an idle
// or slow peer holds no worker: a connection gets one only once its head is in. One that falls silent, that is too
// slow or sends too much is cut off, and a newcomer over the limit takes the place of the one that has waited longest.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_server.h"

namespace lk {

class WaitingRoom {
public:
    // A connection whose head is in, with all that it has sent so far. Once taken, it stays counted as open until
    // Leave; one that is not taken is closed.
    struct Arrival {
        int socket;
        std::string bytes;
    };

    WaitingRoom(const HttpServer::Limits& limits, std::function<bool(Arrival&)> ready);
    // Closes every connection that still waits.
    ~WaitingRoom();
    WaitingRoom(const WaitingRoom&) = delete;

    // Takes over the socket, from any thread.
    void Enter(int socket);
    // A connection that was handed on is closed.
    void Leave() { --mOpen; }

private:
    using Clock = std::chrono::steady_clock;

    struct Guest {
        int socket;
        Clock::time_point arrived;
        std::string bytes;
    };

    void Watch();
    void AdmitNewcomers();
    // False when the guest is done with, handed on or cut off.
    bool Read(Guest& guest);
    bool IsOverdue(const Guest& guest, Clock::time_point now) const;
    void CutOff(const Guest& guest, bool isTooLarge = false);
    int WaitMilliseconds(Clock::time_point now) const;

    const HttpServer::Limits mLimits;
    const std::function<bool(Arrival&)> mReady;
    // Wakes the watcher for a newcomer or the end.
    const int mWakeUp;
    std::atomic<size_t> mOpen = 0;
    std::atomic<bool> mIsClosing = false;

    std::mutex mNewcomersMutex;
    std::vector<int> mNewcomers;
    // The watcher's alone, oldest first.
    std::vector<Guest> mGuests;
    std::thread mWatcher;
};

}  // namespace lk
