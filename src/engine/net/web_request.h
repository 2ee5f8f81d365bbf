// An HTTP exchange that runs in the background and is seen to end between two ticks.
//
//     const WebRequest request = WebRequest::Send({.url = url, .timeout = 5});
//     co_await request;
//     if (request.Succeeded()) Show(request.Body());
#pragma once

#include <memory>

#include "engine/net/http.h"

namespace lk {

// Copies share one exchange, which runs to its end whether or not a copy is kept.
class WebRequest {
public:
    static constexpr size_t kDefaultBodyLimit = 64 << 20;

    // An answer longer than `bodyLimit` bytes is a network error.
    static WebRequest Send(HttpRequest request, size_t bodyLimit = kDefaultBodyLimit);
    static WebRequest Get(std::string url) { return Send({.url = std::move(url)}); }

    const std::string& Url() const;
    bool IsDone() const;
    std::int64_t DownloadedBytes() const;
    // It is done at once, with a network error.
    void Abort() const;

    // The rest is empty, 0 or false until it is done.

    // No whole answer came.
    bool IsNetworkError() const;
    // The answer's status is 400 or more.
    bool IsHttpError() const { return !IsNetworkError() && Status() >= 400; }
    bool Succeeded() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    // Says what went wrong for either kind of error.
    std::string Error() const;
    int Status() const;
    const HttpHeaders& Headers() const;
    const std::string& Body() const;

    // Makes every request end before the tick after the one that sent it, so that runs repeat.
    static void SetLockstep(bool lockstep);

    // For the frame loop.
    static void CompleteFinished();
    // Gives what is under way a moment to end, so that a last report gets out, and aborts the rest.
    static void Shutdown();

private:
    struct Exchange;
    struct Workers;
    explicit WebRequest(std::shared_ptr<Exchange> exchange) : mExchange(std::move(exchange)) {}

    std::shared_ptr<Exchange> mExchange;
};

}  // namespace lk
