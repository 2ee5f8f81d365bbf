#include "engine/net/http_server.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/strings.h"

namespace lk {

namespace {

// A browser holds a few idle connections open, each of which takes a thread.
constexpr size_t kThreads = 8;
constexpr size_t kLargestBody = 256 << 20;
constexpr int kStallSeconds = 5;
constexpr size_t kChunkBytes = 65536;

// The library knows a form by its type in lower case alone, and would cut our answers to a Range.
void Normalise(httplib::Request& request) {
    constexpr std::string_view kFormType = "multipart/form-data;";
    const auto type = request.headers.find("Content-Type");
    if (type != request.headers.end() && Strings::ToLower(type->second).starts_with(kFormType))
        type->second.replace(0, kFormType.size(), kFormType);
    request.ranges.clear();
}

HttpServer::Request Read(const httplib::Request& in) {
    HttpServer::Request request{in.method, in.path};
    for (const auto& [name, value] : in.params) request.query[name] = value;
    for (const auto& [name, part] : in.files) request.form[name] = part.content;
    return request;
}

void SendFile(const HttpServer::Response& response, httplib::Response& out) {
    const auto file = std::make_shared<std::ifstream>(response.file, std::ios::binary);
    if (!*file) throw std::runtime_error("Cannot read " + response.file);
    const size_t size = std::filesystem::file_size(response.file);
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

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(const std::string& address, int wantedPort, HttpServer::Handler handler) : mHandler(std::move(handler)) {
        Configure();
        port = wantedPort == 0 ? bind_to_any_port(address) : bind_to_port(address, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", address, wantedPort));
        mThread = std::thread([this] {
            listen_after_bind();
            mHasEnded = true;
        });
        // A stop that came any sooner would be missed.
        while (!is_running() && !mHasEnded) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        {
            const std::lock_guard lock(mClientsMutex);
            mIsClosing = true;
            for (const socket_t client : mClients) shutdown(client, SHUT_RDWR);
        }
        mThread.join();
    }

    int port = 0;

private:
    void Configure() {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_payload_max_length(kLargestBody);
        // The library's default would let a second program share the port.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        // Its default copies the failure's text into a header.
        set_exception_handler([](const auto&, httplib::Response& out, std::exception_ptr) { out.status = 500; });

        const httplib::Server::Handler answer = [this](const httplib::Request& in, httplib::Response& out) {
            const std::lock_guard lock(mHandlerMutex);
            HttpServer::Response response;
            mHandler(Read(in), response);
            Send(response, out);
        };
        constexpr const char* kAnyPath = R"([\s\S]*)";
        Get(kAnyPath, answer).Post(kAnyPath, answer);
    }

    // One request for each connection, which is known meanwhile so that no client can hold up the server's end.
    bool process_and_close_socket(socket_t client) override {
        const auto serve = [this](httplib::Stream& stream) {
            bool wasClosed = false;
            return process_request(stream, true, wasClosed, Normalise);
        };
        const bool served =
            Admit(client) && httplib::detail::process_client_socket(client, kStallSeconds, 0, kStallSeconds, 0, serve);
        const std::lock_guard lock(mClientsMutex);
        mClients.erase(client);
        close(client);
        return served;
    }

    bool Admit(socket_t client) {
        const std::lock_guard lock(mClientsMutex);
        mClients.insert(client);
        return !mIsClosing;
    }

    const HttpServer::Handler mHandler;
    std::mutex mHandlerMutex;

    std::mutex mClientsMutex;
    std::set<socket_t> mClients;
    bool mIsClosing = false;

    std::atomic<bool> mHasEnded = false;
    std::thread mThread;
};

HttpServer::HttpServer(const std::string& address, int port, Handler handler)
    : mListener(std::make_unique<Listener>(address, port, std::move(handler))) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return mListener->port; }

bool HttpServer::IsRunning() const { return mListener->is_running(); }

std::string HttpServer::Unescape(const std::string& text) { return httplib::detail::decode_url(text, false); }

}  // namespace lk
