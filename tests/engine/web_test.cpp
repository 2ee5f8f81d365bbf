/*
 * Sends requests to a small server on the same machine and checks what WebRequest and Http::Fetch
 * make of the answers. A WebRequest gets its result during a Tick, which Finish wraps, while
 * Http::Fetch returns its result to the caller and reports to a listener on the way. The fixture's
 * handlers serve fixed digits, an echo, redirects and a body that stalls.
 */
#include <atomic>
#include <future>

#include "engine/net/http.h"
#include "engine/net/network.h"
#include "engine/net/web_request.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

class WebTest : public EngineTest {
protected:
    WebTest() {
        using httplib::Request, httplib::Response;
        server.Get("/digits", [this](const Request&, Response& answer) {
            ++served;
            answer.set_content("0123456789", "text/plain");
        });
        server.Post("/echo", [](const Request& request, Response& answer) {
            answer.set_header("X-Sign", request.get_header_value("sign"));
            answer.set_content(request.body, "text/plain");
        });
        server.Get("/hop", [](const Request& request, Response& answer) {
            answer.set_redirect(request.get_param_value("to"));
        });
        server.Get("/stall", [this](const Request&, Response& answer) {
            // Announces 10 bytes, sends 2 and then waits, which leaves the client with an
            // unfinished body. The handler holds its own copy of the shared future, and returning
            // false ends the answer without the rest.
            answer.set_content_provider(10, "text/plain", [released = released](size_t, size_t, auto& sink) {
                sink.write("01", 2);
                released.wait();
                return false;
            });
        });
        url = server.Start();
    }
    // Frees the waiting handlers before the members are destroyed. Members go in reverse order of
    // declaration, so the server goes before the counter and the futures that its handlers use.
    ~WebTest() override { release.set_value(); }

    // The request was already sent when it gets here, yet it must stay open until the Tick, which
    // then has to complete it.
    WebRequest Finish(WebRequest request) {
        WebRequest::SetLockstep(true);
        EXPECT_FALSE(request.IsDone());
        Tick();
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::atomic<int> served = 0;
    LoopbackServer server;
    std::string url;
};

TEST_F(WebTest, AnswersArriveBetweenTicks) {
    // The length is given because the string would otherwise end at its zero byte.
    const std::string bytes("a\0b", 3);
    const WebRequest post =
        Finish(WebRequest::Send({.url = url + "/echo", .body = bytes, .headers = {{"sign", "abc"}}}));
    EXPECT_TRUE(post.Succeeded());
    EXPECT_EQ(post.Body(), bytes);
    EXPECT_EQ(post.Headers().ValueOr("x-sign"), "abc");

    EXPECT_EQ(Finish(WebRequest::Get(url + "/hop?to=/digits")).Body(), "0123456789");

    const WebRequest missing = Finish(WebRequest::Get(url + "/missing"));
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.Status(), 404);
}

TEST_F(WebTest, RefusesWhatIsUnsafeOrTooLong) {
    // The third request needs one redirect where none is allowed, and the line break in the last
    // one would smuggle in a second header, c.
    const HttpRequest refused[] = {
        {.url = "file:///etc/passwd"},
        {.url = url + "/hop?to=file:///etc/passwd"},
        {.url = url + "/hop?to=/digits", .maxRedirects = 0},
        {.url = url + "/digits", .headers = {{"a", "b\r\nc: d"}}},
    };
    for (const HttpRequest& request : refused)
        EXPECT_TRUE(Finish(WebRequest::Send(request)).IsNetworkError()) << request.url;
    Network::SetReachability(Reachability::NotReachable);
    EXPECT_TRUE(Finish(WebRequest::Get(url + "/digits")).IsNetworkError());
    EXPECT_EQ(served, 0);

    Network::SetReachability(Reachability::ReachableViaCarrierDataNetwork);
    // The body is 10 bytes long, so a limit of 10 lets it pass and a limit of 9 does not.
    EXPECT_TRUE(Finish(WebRequest::Send({.url = url + "/digits"}, 10)).Succeeded());
    EXPECT_TRUE(Finish(WebRequest::Send({.url = url + "/digits"}, 9)).IsNetworkError());
}

TEST_F(WebTest, ARequestKeptToItsHostFollowsNoRedirectAway) {
    LoopbackServer elsewhere;
    std::atomic<int> servedElsewhere = 0;
    elsewhere.Get("/digits", [&](auto&, auto&) { ++servedElsewhere; });
    const std::string away = elsewhere.Start() + "/digits";
    const auto hop = [&](const std::string& to) {
        return Finish(WebRequest::Send({.url = url + "/hop?to=" + Http::Escape(to), .keepToHost = true}));
    };
    EXPECT_EQ(hop("/digits").Body(), "0123456789");
    EXPECT_EQ(hop(url + "/digits").Body(), "0123456789");
    // The path is the same as before and only the server differs. Without keepToHost, the same
    // redirect is followed below.
    EXPECT_TRUE(hop(away).IsNetworkError());
    EXPECT_EQ(servedElsewhere, 0);
    EXPECT_TRUE(Finish(WebRequest::Get(url + "/hop?to=" + Http::Escape(away))).Succeeded());
    EXPECT_EQ(servedElsewhere, 1);
}

TEST_F(WebTest, ARangeStreamsTheRestAfterItsHead) {
    std::string seen;
    const HttpResult result = Http::Fetch(
        {.url = url + "/hop?to=/digits", .rangeFrom = 6},
        {
            .onHead = [&](const HttpHead& head) { return !(seen += std::to_string(head.status) + ":").empty(); },
            .onData = [&](std::string_view bytes) { return !(seen += bytes).empty(); },
        });
    // The digits after the first six arrive, 10 - 6 = 4 bytes. The redirect's own head is not
    // passed on, or its status would stand before 206.
    EXPECT_EQ(seen, "206:6789");
    EXPECT_EQ(result.head.contentLength, 4);
}

TEST_F(WebTest, AStalledBodyEndsByCancelOrTimeOut) {
    bool heard = false;
    // Keeps going until the first bytes have come and stops after them, so the cancel falls into
    // the stall and not before the answer.
    const HttpListener cancelOnceStalled{.onData = [&](auto) { return heard = true; },
                                         .keepGoing = [&] { return !heard; }};
    EXPECT_EQ(Http::Fetch({.url = url + "/stall"}, cancelOnceStalled).failure, HttpFailure::Cancelled);
    EXPECT_EQ(Http::Fetch({.url = url + "/stall", .stallTimeout = 0.1f}, {}).failure, HttpFailure::TimedOut);
    EXPECT_EQ(Finish(WebRequest::Send({.url = url + "/stall", .timeout = 0.1f})).Error(), "Request timeout");

    const WebRequest aborted = WebRequest::Get(url + "/stall");
    aborted.Abort();
    Tick();
    EXPECT_TRUE(aborted.IsNetworkError());
}

}  // namespace
}  // namespace lk
