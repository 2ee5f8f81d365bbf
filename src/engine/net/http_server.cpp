#include "engine/net/http_server.h"

#include <stdexcept>

#include <dlfcn.h>

#include "engine/net/http_listener_library.h"
#include "engine/os/os.h"

namespace lk {

namespace {

// From the programs' folder, in the build folder and once installed, as the video library is.
constexpr const char* kLibrary = "/../lib/games/lantern-kitchen/http.so";

// Loaded by the first call from any thread, and kept to the end of the process.
const HttpListenerLibrary& Library() {
    static const HttpListenerLibrary* const library = [] {
        void* const handle = dlopen((Os::ExecutableFolder() + kLibrary).c_str(), RTLD_NOW | RTLD_LOCAL);
        const void* const entry = handle ? dlsym(handle, HttpListenerLibrary::kEntry) : nullptr;
        return static_cast<const HttpListenerLibrary*>(entry);
    }();
    if (!library) throw std::runtime_error("The HTTP server's library cannot be loaded");
    return *library;
}

}  // namespace

HttpServer::HttpServer(const std::string& address, int port, Handler handler, Options options)
    : mListener(Library().listen(address, port, std::move(handler), std::move(options), &Os::NewGuid)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return mListener->Port(); }

bool HttpServer::IsRunning() const { return mListener->IsRunning(); }

std::string HttpServer::Unescape(const std::string& text) { return Library().unescape(text); }

}  // namespace lk
