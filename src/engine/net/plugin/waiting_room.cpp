/*
 * Passes sockets through a locked queue to one thread, which polls them, gathers their bytes and
 * hands each finished head to a callback. The queue, the open count and the closing flag are
 * shared between threads; the guests belong to the watcher until it is joined. The count rises in
 * Enter and falls in CutOff or Leave, so a connection that was handed on still takes up a place.
 */
#include "engine/net/plugin/waiting_room.h"

#include <algorithm>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lk {

namespace {

constexpr std::string_view kEndOfHead = "\r\n\r\n";
constexpr size_t kReadBytes = 16384, kDrainBytes = 65536;
constexpr std::string_view kTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n"
    "X-Content-Type-Options: nosniff\r\n\r\n";

size_t CountLines(std::string_view text) { return std::ranges::count(text, '\n'); }

}  // namespace

WaitingRoom::WaitingRoom(const HttpServer::Limits& limits, std::function<bool(Arrival&)> ready)
    : mLimits(limits), mReady(std::move(ready)), mWakeUp(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (mWakeUp < 0) throw std::runtime_error("Cannot make an event for the server");
    mWatcher = std::thread([this] { Watch(); });
}

WaitingRoom::~WaitingRoom() {
    // The flag goes first, so that the watcher finds it set when the event wakes it. Sockets may
    // have entered after its last round, so they are admitted here before all are closed.
    mIsClosing = true;
    eventfd_write(mWakeUp, 1);
    mWatcher.join();
    AdmitNewcomers();
    for (const Guest& guest : mGuests) close(guest.socket);
    close(mWakeUp);
}

void WaitingRoom::Enter(int socket) {
    // Counted before it is queued: otherwise the watcher could cut it off first and take the
    // unsigned count below zero.
    ++mOpen;
    {
        const std::lock_guard lock(mNewcomersMutex);
        mNewcomers.push_back(socket);
    }
    eventfd_write(mWakeUp, 1);
}

void WaitingRoom::Watch() {
    std::vector<pollfd> watched;
    while (!mIsClosing) {
        AdmitNewcomers();
        watched.assign(1, {mWakeUp, POLLIN, 0});
        for (const Guest& guest : mGuests) watched.push_back({guest.socket, POLLIN, 0});
        if (poll(watched.data(), watched.size(), WaitMilliseconds(Clock::now())) < 0 && errno != EINTR) break;

        eventfd_t ignored;
        // Sets the counter back to 0, or the next poll would return at once. The descriptor does
        // not block, so a round that ended by timeout goes straight on.
        eventfd_read(mWakeUp, &ignored);
        const Clock::time_point now = Clock::now();
        size_t index = 0;
        std::erase_if(mGuests, [&](Guest& guest) {
            // Entry 0 is the event, so the first guest has entry 1. This holds because no guest is
            // added between the poll and here.
            const short events = ++index < watched.size() ? watched[index].revents : 0;
            if (events && !Read(guest)) return true;
            if (!IsOverdue(guest, now)) return false;
            CutOff(guest);
            return true;
        });
    }
}

// Over the limit, the oldest guests leave first, and newcomers themselves only when nobody else waits.
void WaitingRoom::AdmitNewcomers() {
    std::vector<int> newcomers;
    {
        const std::lock_guard lock(mNewcomersMutex);
        newcomers.swap(mNewcomers);
    }
    const Clock::time_point now = Clock::now();
    for (const int socket : newcomers) mGuests.push_back({socket, now, {}});
    while (mOpen > mLimits.connections && !mGuests.empty()) {
        CutOff(mGuests.front());
        mGuests.erase(mGuests.begin());
    }
}

bool WaitingRoom::Read(Guest& guest) {
    char buffer[kReadBytes];
    const ssize_t got = recv(guest.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return true;
    if (got <= 0) {
        CutOff(guest);
        return false;
    }
    // The end mark may be split between two reads, so the last 3 bytes are searched again: with
    // \r\n\r already held, a lone \n completes it.
    const size_t searchFrom = guest.bytes.size() - std::min(guest.bytes.size(), kEndOfHead.size() - 1);
    guest.bytes.append(buffer, got);

    const size_t end = guest.bytes.find(kEndOfHead, searchFrom);
    const std::string_view head = std::string_view(guest.bytes).substr(0, end);
    // The request line is one more than the headers.
    if (head.size() > mLimits.headBytes || CountLines(head) > mLimits.headerCount + 1) {
        CutOff(guest, true);
        return false;
    }
    if (end == std::string::npos) return true;
    Arrival arrival{guest.socket, std::move(guest.bytes)};
    if (!mReady(arrival)) CutOff(guest);
    return false;
}

// Both limits count from the arrival, which reading does not move, so sending a byte now and then
// wins no time beyond the head limit.
bool WaitingRoom::IsOverdue(const Guest& guest, Clock::time_point now) const {
    return now - guest.arrived >= (guest.bytes.empty() ? mLimits.idle : mLimits.head);
}

void WaitingRoom::CutOff(const Guest& guest, bool isTooLarge) {
    if (isTooLarge) {
        send(guest.socket, kTooLarge.data(), kTooLarge.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        // What is left unread would reset the connection, and the answer with it.
        char ignored[kReadBytes];
        for (size_t left = kDrainBytes; left > 0;) {
            const ssize_t got = recv(guest.socket, ignored, sizeof ignored, MSG_DONTWAIT);
            if (got <= 0) break;
            left -= std::min<size_t>(left, got);
        }
    }
    shutdown(guest.socket, SHUT_RDWR);
    close(guest.socket);
    --mOpen;
}

int WaitingRoom::WaitMilliseconds(Clock::time_point now) const {
    Clock::duration wait = std::chrono::seconds(1);
    for (const Guest& guest : mGuests)
        wait = std::min(wait, guest.arrived + (guest.bytes.empty() ? mLimits.idle : mLimits.head) - now);
    // Rounded up, since 0.4 ms cut to 0 would make poll spin until the deadline. A deadline
    // already past gives 0, because a negative timeout would wait without end.
    return static_cast<int>(std::max<int64_t>(std::chrono::ceil<std::chrono::milliseconds>(wait).count(), 0));
}

}  // namespace lk
