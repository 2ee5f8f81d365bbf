/*
 * Runs HTTP requests on a small pool of threads and hands their answers to the main thread. Send
 * queues an exchange, a worker fetches it into an answer of its own, and CompleteFinished moves
 * that answer into the exchange and marks it done. The accessors therefore read without a lock.
 * Only the byte count and the abort flag are touched by both sides during a fetch.
 */
#include "engine/net/web_request.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/core.h>

namespace lk {

namespace {

constexpr size_t kMaxWorkers = 8;
constexpr std::chrono::seconds kShutdownGrace{1};

bool sLockstep = false;

}  // namespace

struct WebRequest::Exchange {
    struct Answer {
        HttpResult result;
        std::string body;
    };

    // On a worker.
    Answer Fetch() {
        Answer fetched;
        const auto keep = [&](std::string_view bytes) {
            // Checked before the bytes are kept: with a limit of 10 and 6 bytes held, 4 more fit
            // and 5 throw.
            if (fetched.body.size() + bytes.size() > bodyLimit) throw std::length_error("The answer is too long");
            downloaded = static_cast<std::int64_t>(fetched.body.append(bytes).size());
            return true;
        };
        // A request aborted while it was still queued is never sent.
        if (!aborted) fetched.result = Http::Fetch(request, {.onData = keep, .keepGoing = [this] { return !aborted; }});
        return fetched;
    }

    // Send fills these two by position, so they must stay the first fields, in this order.
    const HttpRequest request;
    const size_t bodyLimit;
    std::atomic<std::int64_t> downloaded = 0;
    std::atomic<bool> aborted = false;

    // The main thread's.
    bool done = false;
    Answer answer;
};

struct WebRequest::Workers {
    using Finished = std::pair<std::shared_ptr<Exchange>, Exchange::Answer>;

    // Made by the first request, so that a game without a network has no threads for it.
    static std::optional<Workers>& Get() {
        static std::optional<Workers> workers;
        return workers;
    }

    ~Workers() {
        // Aborting makes a running fetch stop at its next keepGoing check. The lock must be
        // released before the joins, since a worker needs it to store its answer and to see that
        // the pool is closing.
        std::unique_lock lock(mutex);
        changed.wait_for(lock, kShutdownGrace, [this] { return IsIdle(); });
        for (const auto& exchange : underWay) WebRequest(exchange).Abort();
        closing = true;
        lock.unlock();
        changed.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    bool IsIdle() const { return underWay.empty(); }

    void Add(const std::shared_ptr<Exchange>& exchange) {
        const std::lock_guard lock(mutex);
        waiting.push_back(exchange);
        underWay.push_back(exchange);
        // In lockstep one worker serves all, so that a server sees the requests in the order in which they were sent.
        const size_t wanted = sLockstep ? 1 : std::min(underWay.size(), kMaxWorkers);
        // Adds at most one thread per request, and none while there are enough: a third request
        // under way beside two threads starts a third, a ninth waits for a free worker.
        if (threads.size() < wanted) threads.emplace_back(&Workers::Work, this);
        // Workers, a lockstep wait and the destructor share this condition, so waking just one
        // could wake the wrong one.
        changed.notify_all();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return closing || !waiting.empty(); });
            // Closing comes before the queue, so requests that still wait are dropped unsent.
            if (closing) return;
            const auto exchange = std::move(waiting.front());
            waiting.pop_front();

            lock.unlock();
            Exchange::Answer answer = exchange->Fetch();
            lock.lock();

            // Stored under the same lock that ends its time under way, so whoever sees the pool
            // idle also finds every answer in the list.
            finished.emplace_back(exchange, std::move(answer));
            std::erase(underWay, exchange);
            changed.notify_all();
        }
    }

    std::vector<Finished> TakeFinished() {
        std::unique_lock lock(mutex);
        if (sLockstep) changed.wait(lock, [this] { return IsIdle(); });
        return std::exchange(finished, {});
    }

    std::mutex mutex;
    std::condition_variable changed;
    // What is waiting is also under way.
    std::deque<std::shared_ptr<Exchange>> waiting, underWay;
    std::vector<Finished> finished;
    std::vector<std::thread> threads;
    bool closing = false;
};

WebRequest WebRequest::Send(HttpRequest request, size_t bodyLimit) {
    auto exchange = std::make_shared<Exchange>(std::move(request), bodyLimit);
    auto& workers = Workers::Get();
    if (!workers) workers.emplace();
    workers->Add(exchange);
    return WebRequest(std::move(exchange));
}

const std::string& WebRequest::Url() const { return mExchange->request.url; }
bool WebRequest::IsDone() const { return mExchange->done; }
bool WebRequest::IsNetworkError() const { return mExchange->answer.result.failure != HttpFailure::None; }
int WebRequest::Status() const { return mExchange->answer.result.head.status; }
const HttpHeaders& WebRequest::Headers() const { return mExchange->answer.result.head.headers; }
const std::string& WebRequest::Body() const { return mExchange->answer.body; }

// How far a download has come between two ticks depends on thread timing, so lockstep shows 0
// until the end.
std::int64_t WebRequest::DownloadedBytes() const { return sLockstep && !IsDone() ? 0 : mExchange->downloaded.load(); }

std::string WebRequest::Error() const {
    return IsHttpError() ? fmt::format("HTTP status {}", Status()) : mExchange->answer.result.error;
}

void WebRequest::Abort() const {
    // A request that is already done keeps its answer, and a second abort changes nothing.
    if (std::exchange(mExchange->done, true)) return;
    mExchange->aborted = true;
    mExchange->answer.result = {.failure = HttpFailure::Cancelled, .error = "Request aborted"};
}

void WebRequest::SetLockstep(bool lockstep) { sLockstep = lockstep; }

void WebRequest::CompleteFinished() {
    if (!Workers::Get()) return;
    for (auto& [exchange, answer] : Workers::Get()->TakeFinished()) {
        // An aborted request is done already, so the late answer of its worker is thrown away.
        if (!std::exchange(exchange->done, true)) exchange->answer = std::move(answer);
    }
}

void WebRequest::Shutdown() { Workers::Get().reset(); }

}  // namespace lk
