// A small HTTP server that holds up against a hostile peer. A connection waits, holding no thread, until its request
// line and headers are in, within limits of time and size; then its own threads read the body and hand each request
// to one handler, one at a time. One request to a connection.
#pragma once

#include <chrono>
#include <memory>

#include "engine/net/http.h"

namespace lk {

class HttpServer {
public:
    using Values = OrderedMap<std::string, std::string>;

    struct Request {
        std::string method;
        // These two are percent-decoded once, and may hold any byte.
        std::string path;
        Values query;
        // By lower-case name; the last of a repeated one.
        Values headers;
        // The plain fields of a multipart form, by name.
        Values form;
        // Its file parts, by name: each streamed into a file of its own in the spool folder, which the handler may
        // move away. What is left there is removed once the handler has answered.
        Values files;
    };

    struct Response {
        int status = 200;
        std::string contentType;
        HttpHeaders headers;
        std::string body;
        // Sent in place of the body.
        std::string file;
    };

    struct Limits {
        // Open at once, waiting or being answered. A newcomer over it takes the place of the one that has waited
        // longest for its first request.
        size_t connections = 64;
        // For the first byte of a request, for its whole head, and for each further read or write.
        std::chrono::milliseconds idle{5000}, head{10000}, stall{5000};
        size_t headBytes = 64 << 10, headerCount = 100;
        // Of the plain fields of a form together, and of a body that is not a form.
        size_t fieldBytes = 64 << 10;
        // Of a whole form, which may only go to files.
        size_t formBytes = 256 << 20;
    };

    using Handler = std::function<void(const Request&, Response&)>;
    // Sees each request once its head is in, before its body; one that it refuses is answered 403.
    using Gate = std::function<bool(const Request& head)>;

    struct Options {
        Limits limits;
        Gate gate;
        // Where the files of forms go; without one, forms with files are refused.
        std::string spoolFolder;
        // Query names that, like the Host header, a request may give once at most: one that gives one twice is
        // answered 400 before the gate sees it.
        std::vector<std::string> singleQueryNames;
    };

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen there.
    HttpServer(const std::string& address, int port, Handler handler, Options options);
    // Cuts every connection, and waits for a handler that is running.
    ~HttpServer();

    int Port() const;
    bool IsRunning() const;

    // Undoes percent-encoding.
    static std::string Unescape(const std::string& text);

    // The part that listens, which lies in a library of its own.
    class Listener;

private:
    std::unique_ptr<Listener> mListener;
};

}  // namespace lk
