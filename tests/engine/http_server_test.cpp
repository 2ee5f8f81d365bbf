/*
 * Runs a real HttpServer on the loopback address and checks its limits, time-outs, gate and
 * handling of uploads. Well-behaved requests go through an httplib client, and misbehaving ones
 * through Peer, which writes raw bytes and watches for the connection to close. The fixture's
 * handler echoes what it was given and counts its calls, so a test can tell a request refused
 * early from one that reached the handler. Each test calls Start with its own limits before it
 * connects.
 */
#include "engine/net/http_server.h"

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

// A peer that speaks raw bytes.
class Peer {
public:
    explicit Peer(int port) : mSocket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(connect(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Bounds each read to five seconds, so a server that neither answers nor closes fails a
        // check instead of hanging the test.
        const timeval wait{.tv_sec = 5};
        setsockopt(mSocket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Peer() { close(mSocket); }

    // MSG_NOSIGNAL makes a send to a closed connection return an error. Without it the signal
    // SIGPIPE would end the test program.
    bool Send(std::string_view bytes) { return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    // All until the server closes, or what came before the wait ran out.
    std::string Answer() {
        std::string answer;
        char buffer[4096];
        ssize_t got;
        while ((got = recv(mSocket, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, got);
        // A read of 0 bytes is an orderly close, and a reset counts as closed too. When the wait
        // runs out, recv fails with another error and the connection counts as open.
        mIsClosed = got == 0 || errno == ECONNRESET;
        return answer;
    }
    // What has come by the first read.
    std::string FirstBytes() {
        char buffer[4096];
        const ssize_t got = recv(mSocket, buffer, sizeof buffer, 0);
        // recv returns -1 on failure, which is turned into an empty string here.
        return std::string(buffer, std::max<ssize_t>(got, 0));
    }
    // The server has closed the connection, with or without an answer; false when it is still open after the wait.
    bool IsCutOff() {
        // Reads to the end first, because a close shows only after the bytes sent before it have
        // been taken.
        Answer();
        return mIsClosed;
    }

private:
    const int mSocket;
    bool mIsClosed = false;
};

// Each extra header must bring its own line end, as the blank line that ends the head follows
// directly.
std::string Request(std::string_view target, std::string_view headers = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n", target, headers);
}

class HttpServerTest : public testing::Test {
protected:
    void Start(HttpServer::Limits limits) {
        // Sees the head of a request and returns true to let it in. The word "refuse" in the query
        // is how a test asks for a refusal.
        const HttpServer::Gate gate = [](const HttpServer::Request& head) { return !head.query.Contains("refuse"); };
        // Port 0 lets the system pick a free port, which Port() then tells.
        server.emplace(
            "127.0.0.1", 0, [this](auto& request, auto& response) { Answer(request, response); },
            HttpServer::Options{limits, gate, spool});
    }

    // Echoes path, field and file sizes, for example "/up fields:plain;file=600000;". With "keep"
    // in the query the uploaded file is moved to a name of its own, as a handler would that wants
    // to keep it.
    void Answer(const HttpServer::Request& request, HttpServer::Response& response) {
        ++answered;
        response.contentType = "text/plain";
        response.body = "fields:" + request.form.ValueOr("field") + ";";
        for (const auto& [name, path] : request.files) {
            std::ifstream file(path, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(file), {});
            response.body += fmt::format("{}={};", name, bytes.size());
            if (request.query.Contains("keep")) fs::rename(path, spool + "/kept");
        }
        response.body = fmt::format("{} {}", request.path, response.body);
    }

    httplib::Client Client() {
        httplib::Client client("127.0.0.1", server->Port());
        client.set_read_timeout(5s);
        return client;
    }

    std::vector<std::string> Spooled() {
        std::vector<std::string> names;
        for (const fs::path& path : fs::directory_iterator(spool)) names.push_back(path.filename());
        return names;
    }

    // Each test's own, since ctest runs them side by side.
    const std::string spool = fmt::format("{}http_server_spool-{}", testing::TempDir(), getpid());
    // Atomic, because the server's threads count up while the test's thread reads.
    std::atomic<int> answered = 0;
    std::optional<HttpServer> server;

    void SetUp() override {
        fs::remove_all(spool);
        fs::create_directories(spool);
    }
    void TearDown() override {
        // The server goes first, so that nothing still writes into the spool while it is removed.
        server.reset();
        fs::remove_all(spool);
    }
};

// Peers that send a refused request and never close would otherwise keep the places that the server's own peers need.
TEST_F(HttpServerTest, ARefusedPeerIsAnsweredAndClosedAtOnce) {
    constexpr size_t kPlaces = 4;
    Start({.connections = kPlaces});
    // Held by pointer: a Peer closes its socket when destroyed, so one copied while the vector
    // grows would lose its connection with the original.
    std::vector<std::unique_ptr<Peer>> refused;
    for (size_t i = 0; i < kPlaces; ++i) {
        refused.push_back(std::make_unique<Peer>(server->Port()));
        refused.back()->Send(Request("/out?refuse"));
    }
    // Reads just once and keeps the connection open. Waiting for the close here would hide a
    // server that holds on to the place.
    for (const auto& peer : refused) EXPECT_THAT(peer->FirstBytes(), StartsWith("HTTP/1.1 403"));
    // Far less than a peer that is waited for would hold its place.
    std::this_thread::sleep_for(100ms);

    httplib::Client client = Client();
    const auto answer = client.Get("/fine");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, 200);
}

// With the time-outs long, only the waiting room lets the last one in.
TEST_F(HttpServerTest, IdlePeersHoldNoWorkerAndMakeWayForNewcomers) {
    // Twenty idle peers exceed the 12 places, and the time-outs of 30 s lie far beyond a Peer's
    // wait of 5 s. A connection that closes within the test was therefore pushed out, not timed
    // out.
    Start({.connections = 12, .idle = 30s, .head = 30s});
    std::vector<std::unique_ptr<Peer>> idle;
    idle.reserve(20);
    for (int each = 0; each < 20; ++each) idle.push_back(std::make_unique<Peer>(server->Port()));

    Peer newcomer(server->Port());
    newcomer.Send(Request("/now"));
    EXPECT_THAT(newcomer.Answer(), HasSubstr("/now fields:;"));
    // The oldest made way; the newest still wait.
    EXPECT_TRUE(idle.front()->IsCutOff());
    idle.back()->Send(Request("/late"));
    EXPECT_THAT(idle.back()->Answer(), HasSubstr("/late"));
}

TEST_F(HttpServerTest, SilentAndSlowPeersAreCutOff) {
    Start({.idle = 200ms, .head = 600ms, .stall = 300ms});
    EXPECT_TRUE(Peer(server->Port()).IsCutOff());

    Peer slow(server->Port());
    bool wasCut = false;
    // The head has 149 bytes, so sending it takes about 3 s. No pause of 20 ms is long enough to
    // count as a stall; the limit of 600 ms for the whole head has to end it.
    for (const char byte : Request("/slow", "X-Long: " + std::string(100, 'x') + "\r\n")) {
        std::this_thread::sleep_for(20ms);
        // A send may still succeed just after the server has closed, so the cut can show here on a
        // later byte or in the read after the loop.
        wasCut = !slow.Send({&byte, 1});
        if (wasCut) break;
    }
    EXPECT_TRUE(wasCut || slow.IsCutOff());

    // A body may take its time, but may not stall.
    Peer slowBody(server->Port());
    // Announces ten bytes and sends five, then falls silent for longer than the stall limit.
    slowBody.Send("POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10\r\n\r\n12345");
    EXPECT_TRUE(slowBody.IsCutOff());
    // None of the three requests was complete, so the handler was not called.
    EXPECT_EQ(answered, 0);
}

TEST_F(HttpServerTest, RefusesHeadsAndBodiesOverTheirLimits) {
    Start({.headBytes = 4096, .headerCount = 10, .fieldBytes = 1024, .formBytes = 100'000});
    std::string nineHeaders, elevenHeaders;
    // The first nine go to one string and the last two to the other, which is then prefixed with
    // the nine. With the Host line the sets make 10 headers, just at the limit, and 12.
    for (int each = 0; each < 11; ++each) (each < 9 ? nineHeaders : elevenHeaders) += fmt::format("X-{}: 1\r\n", each);
    elevenHeaders = nineHeaders + elevenHeaders;
    // Heads over their size or header count get 431. The two POSTs with a length announce more
    // than their limit, 2000 against 1024 and 200000 against 100000, and get 413 although no body
    // is ever sent. A chunked body has no length to judge and gets 411.
    const std::pair<std::string, std::string> cases[] = {
        {Request("/fine", nineHeaders), "HTTP/1.1 200"},
        {Request("/many", elevenHeaders), "HTTP/1.1 431"},
        {Request("/long", "X-Long: " + std::string(5000, 'x') + "\r\n"), "HTTP/1.1 431"},
        // Never ends, and still is cut short.
        {"GET /endless HTTP/1.1\r\nX-Long: " + std::string(10'000, 'x'), "HTTP/1.1 431"},
        {"POST /plain HTTP/1.1\r\nContent-Length: 2000\r\n\r\n", "HTTP/1.1 413"},
        {"POST /form HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 200000\r\n\r\n",
         "HTTP/1.1 413"},
        {"POST /chunks HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 411"},
    };
    for (const auto& [request, status] : cases) {
        Peer peer(server->Port());
        peer.Send(request);
        EXPECT_THAT(peer.Answer(), StartsWith(status)) << request.substr(0, 40);
    }
    // Just the request to /fine reached the handler.
    EXPECT_EQ(answered, 1);
}

TEST_F(HttpServerTest, FormFilesGoToTheSpoolAndFieldsStayWithinTheirLimit) {
    Start({.fieldBytes = 1024, .formBytes = 1 << 20});
    // Far above the 1024 bytes allowed to a field but below the 1048576 of the whole form: a file
    // is held to the form's limit, not the field's.
    const std::string large(600'000, 'x');
    httplib::Client client = Client();

    auto answer = client.Post("/up", {{"file", large, "a.bin", "application/octet-stream"}, {"field", "plain"}});
    EXPECT_EQ(answer->body, "/up fields:plain;file=600000;") << answer->status;
    // The server removes an uploaded file after the answer unless the handler has moved it away,
    // as the next request does.
    EXPECT_THAT(Spooled(), testing::IsEmpty());

    answer = client.Post("/up?keep", {{"file", large, "a.bin", "application/octet-stream"}});
    EXPECT_THAT(Spooled(), testing::ElementsAre("kept"));
    EXPECT_EQ(fs::file_size(spool + "/kept"), large.size());

    // The form as a whole fits, so this is found out while the body is read, and the handler's
    // count stays at two.
    answer = client.Post("/up", httplib::MultipartFormDataItems{{"field", std::string(2000, 'f')}});
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(answered, 2);
}

TEST_F(HttpServerTest, TheGateRefusesBeforeTheBodyAndEveryAnswerForbidsSniffing) {
    Start({});
    httplib::Client client = Client();
    const auto refused = client.Post("/up?refuse", {{"file", "bytes", "a.html", "text/html"}});
    // The client is still sending its body when the refusal comes. Closing with unread bytes can
    // reset the connection and lose the answer, so its arrival is checked first.
    ASSERT_TRUE(refused) << "the refusal was lost: " << httplib::to_string(refused.error());
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(answered, 0);
    EXPECT_THAT(Spooled(), testing::IsEmpty());

    // One refused and one handled request, since a refusal does not pass through the handler and
    // needs the header as well.
    for (const auto& answer : {client.Get("/any?refuse"), client.Get("/fine")}) {
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->get_header_value("X-Content-Type-Options"), "nosniff") << answer->status;
    }
}

}  // namespace
}  // namespace lk
