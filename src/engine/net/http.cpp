/*
 * Runs one HTTP exchange on the calling thread and blocks until it ends. Fetch builds a Transfer,
 * which sets up a curl easy handle and then alternates between pumping it and asking the listener
 * whether to go on. Bytes come back through curl's callbacks into the header and data handlers,
 * which fill the result's head or pass the body on. Whatever goes wrong is recorded in the shared
 * result, where the first failure stays and ends the loop.
 */
#include "engine/net/http.h"

#include <chrono>
#include <memory>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/net/network.h"

namespace lk::Http {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kPollMillis = 50;
constexpr const char* kProtocols = "http,https";

// "host:port" in lower case, the port filled in from the scheme; empty when `url` is no address. A relative `url` is
// read against `base`.
std::string HostOf(const std::string& url, const std::string& base = "") {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    if (!base.empty() && curl_url_set(parts.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    const auto part = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        if (curl_url_get(parts.get(), which, &text, flags) != CURLUE_OK) return std::string();
        std::string copy = text;
        curl_free(text);
        return copy;
    };
    // With the default port filled in, the same host gives 443 under https and 80 under http, so a
    // change of scheme counts as another host.
    return Strings::ToLower(part(CURLUPART_HOST, 0) + ":" + part(CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

// One exchange. It is driven through a multi handle so that it can be cancelled while it waits.
class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpListener& listener) : mRequest(request), mListener(listener) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up, and the
        // header list goes last because curl uses it without a copy.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_multi_cleanup(mMulti);
        curl_slist_free_all(mHeaders);
    }

    HttpResult Run() {
        // These checks only record a failure. Configure still runs, but the loop below then never
        // pumps, so nothing is sent. Without a scheme in the address, curl would guess one.
        if (!Network::IsReachable()) Fail(HttpFailure::Transport, "The network is not reachable");
        if (!Strings::Contains(mRequest.url, "://")) Fail(HttpFailure::Transport, "Not an http or https address");
        Configure();
        curl_multi_add_handle(mMulti, mEasy);
        while (!HasFailed() && Pump()) Watch();
        return std::move(mResult);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so callers must pass the exact type an
    // option expects, hence the casts to long and curl_off_t.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(mEasy, option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, mRequest.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, static_cast<long>(mRequest.maxRedirects));
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(mRequest.timeout * 1000));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Behind a proxy tunnel, the proxy's own reply headers would otherwise reach OnHeaderLine
        // like the server's.
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::OnHeaderLine>);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::OnData>);
        Set(CURLOPT_WRITEDATA, this);
        if (mRequest.http10) Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
        if (mRequest.rangeFrom > 0) Set(CURLOPT_RANGE, fmt::format("{}-", mRequest.rangeFrom).c_str());
        if (mRequest.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(mRequest.body->size()));
            // The body is not copied, so it must stay unchanged until the exchange ends. Its size
            // is given apart, so it may hold zero bytes.
            Set(CURLOPT_POSTFIELDS, mRequest.body->data());
        }
        for (const auto& [name, value] : mRequest.headers) {
            const std::string line = name + ": " + value;
            // A line break inside a value would start a further header.
            if (line.find_first_of("\r\n") != line.npos) Fail(HttpFailure::Transport, "A header holds a line break");
            mHeaders = curl_slist_append(mHeaders, line.c_str());
        }
        Set(CURLOPT_HTTPHEADER, mHeaders);
    }

    // False once the exchange has ended.
    bool Pump() {
        int running = 0, queued = 0;
        curl_multi_perform(mMulti, &running);
        if (running) {
            curl_multi_poll(mMulti, nullptr, 0, kPollMillis, nullptr);
            return true;
        }
        const CURLMsg* message = curl_multi_info_read(mMulti, &queued);
        // After a listener's refusal curl reports an error of its own here, which Fail ignores
        // because the real cause is already recorded.
        switch (const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT) {
            case CURLE_OK: break;
            case CURLE_OPERATION_TIMEDOUT: Fail(HttpFailure::TimedOut, kTimeoutError); break;
            case CURLE_PARTIAL_FILE: Fail(HttpFailure::Truncated, curl_easy_strerror(code)); break;
            default: Fail(HttpFailure::Transport, curl_easy_strerror(code));
        }
        return false;
    }

    void Watch() {
        // Silence runs from construction until the first bytes, so a slow connection counts too. A
        // stall limit of 0 turns the check off.
        const std::chrono::duration<float> silence = SteadyClock::now() - mLastHeard;
        if (mRequest.stallTimeout > 0 && silence.count() > mRequest.stallTimeout) {
            Fail(HttpFailure::TimedOut, kTimeoutError);
        }
        Ask(mListener.keepGoing);
    }

    template <void (Transfer::*handle)(std::string_view)>
    static size_t Receive(char* bytes, size_t, size_t count, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        (self.*handle)({bytes, count});
        // Stamped after the handler, so time that a listener spends on the data does not count as
        // silence.
        self.mLastHeard = SteadyClock::now();
        return self.HasFailed() ? CURL_WRITEFUNC_ERROR : count;
    }

    void OnHeaderLine(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // Each answer opens with a status line, so the headers of a redirect or an interim
            // answer are dropped when the next one starts.
            mResult.head = {};
        } else if (const size_t colon = line.find(':'); colon != line.npos) {
            mResult.head.headers[Strings::ToLower(line.substr(0, colon))] = Strings::Trim(line.substr(colon + 1));
        } else if (Strings::Trim(line).empty()) {
            OnHeadersEnd();
        }
    }

    void OnHeadersEnd() {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        HttpHead& head = mResult.head;
        head.status = static_cast<int>(status);
        head.contentLength = Strings::ParseInt64(head.headers.ValueOr("content-length"));
        const bool isRedirect = status / 100 == 3 && head.headers.Contains("location");
        if (isRedirect && mRequest.keepToHost && LeavesHost(head.headers.ValueOr("location"))) {
            Fail(HttpFailure::Transport, "A redirect leads to another host");
        }
        if (!isRedirect && status / 100 != 1) Ask(mListener.onHead, head);
    }

    bool LeavesHost(const std::string& location) const {
        char* current = nullptr;
        curl_easy_getinfo(mEasy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string host = HostOf(mRequest.url);
        // A location that cannot be parsed gives an empty host, which differs, and so counts as
        // leaving.
        return host.empty() || HostOf(location, current ? current : mRequest.url) != host;
    }

    void OnData(std::string_view bytes) { Ask(mListener.onData, bytes); }

    // An exception must not pass through the library's C frames.
    void Ask(const auto& listener, const auto&... arguments) {
        try {
            if (listener && !listener(arguments...)) Fail(HttpFailure::Cancelled, "Request aborted");
        } catch (const std::exception& error) {
            Fail(HttpFailure::Transport, error.what());
        }
    }

    bool HasFailed() const { return mResult.failure != HttpFailure::None; }

    void Fail(HttpFailure failure, std::string_view error) {
        if (HasFailed()) return;
        mResult.failure = failure;
        mResult.error = error;
    }

    const HttpRequest& mRequest;
    const HttpListener& mListener;
    CURLM* mMulti = curl_multi_init();
    CURL* mEasy = curl_easy_init();
    curl_slist* mHeaders = nullptr;
    SteadyClock::time_point mLastHeard = SteadyClock::now();
    HttpResult mResult;
};

}  // namespace

HttpResult Fetch(const HttpRequest& request, const HttpListener& listener) {
    [[maybe_unused]] static const CURLcode kInitialisedOnce = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Transfer(request, listener).Run();
}

bool IsWebUrl(std::string_view url) {
    const std::string start = Strings::ToLower(url.substr(0, 8));
    return (start.starts_with("http://") || start == "https://") &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7F; });
}

std::string Escape(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, which an empty
    // view need not allow.
    if (text.empty()) return "";
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

}  // namespace lk::Http
