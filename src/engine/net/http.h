// HTTP for worker threads: one blocking exchange whose body is streamed. The main thread uses WebRequest.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace lk {

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest {
    // Only http and https are followed, also by redirects.
    std::string url;
    // With a body it is a POST.
    std::optional<std::string> body;
    HttpHeaders headers;
    // Above 0, asks for the bytes from that offset on.
    std::int64_t rangeFrom = 0;
    // Seconds for the whole exchange (0: no limit), and seconds that may pass without any data.
    float timeout = 0;
    float stallTimeout = 30;
    int maxRedirects = 8;
    // A redirect to another host or port then ends the exchange as a transport failure.
    bool keepToHost = false;
    bool http10 = false;
};

// What comes before the body, of the last answer when there were redirects.
struct HttpHead {
    // 0 when nobody answered.
    int status = 0;
    // Names are in lower case.
    HttpHeaders headers;
    std::optional<std::int64_t> contentLength;
};

// An error status is an answer, not a failure. Truncated: the body ended before its announced length.
enum class HttpFailure { None, Cancelled, TimedOut, Truncated, Transport };

struct HttpResult {
    HttpHead head;
    HttpFailure failure = HttpFailure::None;
    // Empty without a failure; Http::kTimeoutError after a time-out.
    std::string error;
};

// Each is optional, runs on the fetching thread, and cancels the exchange by answering false.
struct HttpListener {
    // Once, before any data.
    std::function<bool(const HttpHead&)> onHead;
    std::function<bool(std::string_view)> onData;
    // Asked about twenty times a second, also while nothing arrives.
    std::function<bool()> keepGoing;
};

namespace Http {

inline constexpr std::string_view kTimeoutError = "Request timeout";

// What a listener throws ends the exchange as a Transport failure with that message.
HttpResult Fetch(const HttpRequest& request, const HttpListener& listener);

// An http or https address without blanks or control characters.
bool IsWebUrl(std::string_view url);

// Percent-encodes every byte but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace Http
}  // namespace lk
