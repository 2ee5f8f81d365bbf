#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/http_listener_library.h"
#include "engine/net/plugin/waiting_room.h"

namespace lk {

namespace {

namespace fs = std::filesystem;
using Limits = HttpServer::Limits;

// Only those whose heads are in take one, so a few serve any number of peers.
constexpr size_t kThreads = 8;
constexpr size_t kChunkBytes = 65536, kLingerBytes = 256 << 10;
constexpr int kLingerMilliseconds = 1000, kBacklog = 128;
constexpr int kBadRequest = 400, kForbidden = 403, kLengthRequired = 411, kTooLarge = 413;

// In ASCII, as the engine's own, which this library cannot reach.
std::string ToLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

// How often the query gives the name. The library's own list keeps one of two fields that are alike.
size_t TimesInQuery(const httplib::Request& in, const std::string& name) {
    const size_t mark = in.target.find('?');
    if (mark == std::string::npos) return 0;
    const std::string query = in.target.substr(mark + 1);
    size_t times = 0;
    httplib::detail::split(query.data(), query.data() + query.size(), '&', [&](const char* begin, const char* end) {
        const std::string field(begin, end);
        if (httplib::detail::decode_url(field.substr(0, field.find('=')), true) == name) ++times;
    });
    return times;
}

// The library knows a form by its type in lower case alone, and would cut our answers to a Range.
void Normalise(httplib::Request& request) {
    constexpr std::string_view kFormType = "multipart/form-data;";
    const auto type = request.headers.find("Content-Type");
    if (type != request.headers.end() && ToLower(type->second).starts_with(kFormType))
        type->second.replace(0, kFormType.size(), kFormType);
    request.ranges.clear();
}

HttpServer::Request Head(const httplib::Request& in) {
    HttpServer::Request request{in.method, in.path};
    for (const auto& [name, value] : in.params) request.query[name] = value;
    for (const auto& [name, value] : in.headers) request.headers[ToLower(name)] = value;
    return request;
}

void SendFile(const HttpServer::Response& response, httplib::Response& out) {
    const auto file = std::make_shared<std::ifstream>(response.file, std::ios::binary);
    if (!*file) throw std::runtime_error("Cannot read " + response.file);
    const size_t size = fs::file_size(response.file);
    if (size == 0) return out.set_content("", response.contentType);

    out.set_content_provider(size, response.contentType, [file](size_t, size_t left, httplib::DataSink& sink) {
        std::string chunk(std::min(left, kChunkBytes), '\0');
        return file->read(chunk.data(), std::ssize(chunk)) && sink.write(chunk.data(), chunk.size());
    });
}

void Send(const HttpServer::Response& response, httplib::Response& out) {
    if (!response.file.empty()) SendFile(response, out);
    if (!response.body.empty()) out.set_content(response.body, response.contentType);
    out.status = response.status;
    for (const auto& [name, value] : response.headers) out.set_header(name, value);
}

// One connection, whose head the waiting room has read already. Every wait for the peer ends after the stall time.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int socket, std::string bytes, std::chrono::milliseconds stall)
        : mSocket(socket), mBytes(std::move(bytes)), mStall(static_cast<int>(stall.count())) {}

    bool is_readable() const override { return mOffset < mBytes.size() || Await(POLLIN); }
    bool is_writable() const override { return Await(POLLOUT); }

    ssize_t read(char* into, size_t size) override {
        if (mOffset < mBytes.size()) {
            const size_t count = std::min(size, mBytes.size() - mOffset);
            std::copy_n(mBytes.data() + mOffset, count, into);
            mOffset += count;
            return static_cast<ssize_t>(count);
        }
        return Await(POLLIN) ? recv(mSocket, into, size, 0) : -1;
    }

    ssize_t write(const char* from, size_t size) override {
        return Await(POLLOUT) ? send(mSocket, from, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Name(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Name(getsockname, ip, port); }
    socket_t socket() const override { return mSocket; }

private:
    bool Await(short event) const {
        pollfd watched{mSocket, event, 0};
        int ready;
        do ready = poll(&watched, 1, mStall);
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    void Name(int (*of)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char text[INET6_ADDRSTRLEN] = "";
        if (of(mSocket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.ss_family != AF_INET) return;
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        ip = text;
        port = ntohs(v4.sin_port);
    }

    const int mSocket;
    const std::string mBytes;
    size_t mOffset = 0;
    const int mStall;
};

// Reads a little of what the peer still sends, such as the body of a refused request, since closing with bytes unread
// resets the connection, and the peer may lose the answer with it. It reads for a second at most, so that a peer that
// trickles cannot hold the worker.
void Linger(int socket) {
    shutdown(socket, SHUT_WR);
    char ignored[16384];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLingerMilliseconds);
    for (size_t left = kLingerBytes; left > 0;) {
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (wait.count() <= 0) break;
        pollfd watched{socket, POLLIN, 0};
        const int waitMillis = static_cast<int>(wait.count());
        const ssize_t got = poll(&watched, 1, waitMillis) > 0 ? recv(socket, ignored, sizeof ignored, 0) : 0;
        if (got <= 0) break;
        left -= std::min<size_t>(left, got);
    }
}

// A refused peer is owed nothing more than its answer: what it has sent already is read, so that the close does not
// reset the connection under the answer, and then it is closed at once. Waiting for more would let a flood of refused
// requests that are never closed hold every worker, and keep out the peers that the server is for.
void DrainArrived(int socket) {
    char ignored[16384];
    for (size_t left = kLingerBytes; left > 0;) {
        const ssize_t got = recv(socket, ignored, sizeof ignored, MSG_DONTWAIT);
        if (got <= 0) break;
        left -= std::min<size_t>(left, got);
    }
    shutdown(socket, SHUT_RDWR);
}

// Set by the check of a request's head, on the worker thread that then closes its connection.
thread_local bool tIsRefused = false;

// The accepting thread hands each connection straight to the waiting room.
class InlineQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// A form read as it arrives: plain fields into memory, within a limit, and file parts each into a file of its own.
class FormReader {
public:
    FormReader(HttpServer::Request& request, const std::string& spoolFolder, size_t fieldBytes,
               std::string (*newName)())
        : mRequest(request), mSpoolFolder(spoolFolder), mFieldBytesLeft(fieldBytes), mNewName(newName) {}

    bool Begin(const httplib::MultipartFormData& part) {
        if (!End()) return false;
        mField = nullptr;
        if (part.content_type.empty()) {
            mField = &(mRequest.form[part.name] = "");
            return true;
        }
        if (mSpoolFolder.empty()) return false;
        std::string& path = mRequest.files[part.name];
        if (!path.empty()) fs::remove(path, mIgnored);
        path = (fs::path(mSpoolFolder) / (".incoming-" + mNewName())).string();
        fs::create_directories(mSpoolFolder, mIgnored);
        mFile.open(path, std::ios::binary | std::ios::trunc);
        return mFile.is_open();
    }

    bool Take(const char* data, size_t size) {
        if (!mField) return static_cast<bool>(mFile.write(data, static_cast<std::streamsize>(size)));
        if (size > mFieldBytesLeft) return false;
        mFieldBytesLeft -= size;
        mField->append(data, size);
        return true;
    }

    // The last part is written whole.
    bool End() {
        if (mFile.is_open()) mFile.close();
        return !mFile.fail();
    }

private:
    HttpServer::Request& mRequest;
    const std::string& mSpoolFolder;
    size_t mFieldBytesLeft;
    std::string (*const mNewName)();
    std::string* mField = nullptr;
    std::ofstream mFile;
    std::error_code mIgnored;
};

void RemoveSpooled(const HttpServer::Request& request) {
    std::error_code ignored;
    for (const auto& [name, path] : request.files) fs::remove(path, ignored);
}

class Listener final : public httplib::Server, public HttpServer::Listener {
public:
    Listener(const std::string& address, int wantedPort, HttpServer::Handler handler, HttpServer::Options options,
             std::string (*newName)())
        : mHandler(std::move(handler)),
          mOptions(std::move(options)),
          mNewName(newName),
          mRoom(std::make_unique<WaitingRoom>(mOptions.limits,
                                              [this](WaitingRoom::Arrival& arrival) { return Queue(arrival); })) {
        Configure();
        port = wantedPort == 0 ? bind_to_any_port(address) : bind_to_port(address, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, wantedPort));
        // The library's queue of five would make the peers of a burst wait a second, and so would the newcomers that
        // arrive while a flood is cut off.
        ::listen(svr_sock_, kBacklog);
        for (size_t each = 0; each < kThreads; ++each) mWorkers.emplace_back([this] { Work(); });
        mThread = std::thread([this] {
            listen_after_bind();
            mHasEnded = true;
        });
        // A stop that came any sooner would be missed.
        while (!is_running() && !mHasEnded) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        mThread.join();
        {
            const std::lock_guard lock(mClientsMutex);
            mIsClosing = true;
            for (const socket_t client : mClients) shutdown(client, SHUT_RDWR);
        }
        mArrived.notify_all();
        for (std::thread& worker : mWorkers) worker.join();
        for (const WaitingRoom::Arrival& arrival : mArrivals) close(arrival.socket);
    }

    int Port() const override { return port; }
    bool IsRunning() const override { return is_running(); }

private:
    void Configure() {
        new_task_queue = [] { return new InlineQueue; };
        set_payload_max_length(mOptions.limits.formBytes);
        // The library's default would let a second program share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Its default copies the failure's text into a header.
        set_exception_handler([](const auto&, httplib::Response& out, std::exception_ptr) { out.status = 500; });
        set_pre_routing_handler([this](const httplib::Request& in, httplib::Response& out) { return Check(in, out); });
        // No browser is to take an answer for anything but what it says it is.
        set_post_routing_handler(
            [](const auto&, httplib::Response& out) { out.set_header("X-Content-Type-Options", "nosniff"); });

        constexpr const char* kAnyPath = R"([\s\S]*)";
        Get(kAnyPath, [this](const httplib::Request& in, httplib::Response& out) { Answer(Head(in), out); });
        Post(kAnyPath, [this](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& body) {
            HttpServer::Request request = Head(in);
            if (ReadBody(in, body, request))
                Answer(request, out);
            else
                out.status = kBadRequest;
            RemoveSpooled(request);
        });
    }

    // Before any of the body is read.
    HandlerResponse Check(const httplib::Request& in, httplib::Response& out) const {
        const Limits& limits = mOptions.limits;
        const auto length = in.get_header_value<uint64_t>("Content-Length");
        // Two would leave it to each reader which of them names the server, or which is the one that counts.
        const bool isAmbiguous = in.get_header_value_count("Host") > 1 ||
                                 std::ranges::any_of(mOptions.singleQueryNames, [&](const std::string& name) {
                                     return TimesInQuery(in, name) > 1;
                                 });
        tIsRefused = isAmbiguous || (mOptions.gate && !mOptions.gate(Head(in)));
        if (tIsRefused)
            out.status = isAmbiguous ? kBadRequest : kForbidden;
        else if (in.has_header("Transfer-Encoding"))
            out.status = kLengthRequired;
        else if (length > (in.is_multipart_form_data() ? limits.formBytes : limits.fieldBytes))
            out.status = kTooLarge;
        else
            return HandlerResponse::Unhandled;
        out.set_header("Connection", "close");
        return HandlerResponse::Handled;
    }

    bool ReadBody(const httplib::Request& in, const httplib::ContentReader& body, HttpServer::Request& request) const {
        if (!in.is_multipart_form_data()) return body([](const char*, size_t) { return true; });
        FormReader form(request, mOptions.spoolFolder, mOptions.limits.fieldBytes, mNewName);
        return body([&](const httplib::MultipartFormData& part) { return form.Begin(part); },
                    [&](const char* data, size_t size) { return form.Take(data, size); }) &&
               form.End();
    }

    void Answer(const HttpServer::Request& request, httplib::Response& out) {
        const std::lock_guard lock(mHandlerMutex);
        HttpServer::Response response;
        mHandler(request, response);
        Send(response, out);
    }

    // The waiting room hands each connection here, which only it calls.
    bool process_and_close_socket(socket_t client) override {
        mRoom->Enter(client);
        return true;
    }

    bool Queue(WaitingRoom::Arrival& arrival) {
        {
            const std::lock_guard lock(mClientsMutex);
            if (mIsClosing) return false;
            mArrivals.push_back(std::move(arrival));
        }
        mArrived.notify_one();
        return true;
    }

    void Work() {
        for (;;) {
            std::unique_lock lock(mClientsMutex);
            mArrived.wait(lock, [this] { return mIsClosing || !mArrivals.empty(); });
            if (mIsClosing) return;
            WaitingRoom::Arrival arrival = std::move(mArrivals.front());
            mArrivals.pop_front();
            mClients.insert(arrival.socket);
            lock.unlock();

            ConnectionStream stream(arrival.socket, std::move(arrival.bytes), mOptions.limits.stall);
            bool wasClosed = false;
            tIsRefused = false;
            process_request(stream, true, wasClosed, Normalise);

            tIsRefused ? DrainArrived(arrival.socket) : Linger(arrival.socket);
            lock.lock();
            mClients.erase(arrival.socket);
            close(arrival.socket);
            mRoom->Leave();
        }
    }

    const HttpServer::Handler mHandler;
    const HttpServer::Options mOptions;
    std::string (*const mNewName)();
    int port = 0;
    std::mutex mHandlerMutex;

    std::mutex mClientsMutex;
    std::condition_variable mArrived;
    std::deque<WaitingRoom::Arrival> mArrivals;
    std::set<socket_t> mClients;
    bool mIsClosing = false;
    std::vector<std::thread> mWorkers;

    // Goes before the workers' state, which it uses until it is gone.
    std::unique_ptr<WaitingRoom> mRoom;
    std::atomic<bool> mHasEnded = false;
    std::thread mThread;
};

std::unique_ptr<HttpServer::Listener> Listen(const std::string& address, int port, HttpServer::Handler handler,
                                             HttpServer::Options options, std::string (*newName)()) {
    return std::make_unique<Listener>(address, port, std::move(handler), std::move(options), newName);
}

std::string Unescape(const std::string& text) { return httplib::detail::decode_url(text, false); }

}  // namespace

}  // namespace lk

extern "C" const lk::HttpListenerLibrary lkHttpListenerLibrary{.listen = lk::Listen, .unescape = lk::Unescape};
