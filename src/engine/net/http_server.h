// A small HTTP server. Its own threads read each request to its end, and hand them to one handler, one at a time.
#pragma once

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
        // The parts of a multipart form, by name.
        Values form;
    };

    struct Response {
        int status = 200;
        std::string contentType;
        HttpHeaders headers;
        std::string body;
        // Sent in place of the body.
        std::string file;
    };

    using Handler = std::function<void(const Request&, Response&)>;

    // Port 0 takes a free one. Throws std::runtime_error when it cannot listen there. A client that falls silent for
    // a few seconds is dropped.
    HttpServer(const std::string& address, int port, Handler handler);
    // Cuts every connection, and waits for a handler that is running.
    ~HttpServer();

    int Port() const;
    bool IsRunning() const;

    // Undoes percent-encoding.
    static std::string Unescape(const std::string& text);

private:
    class Listener;
    std::unique_ptr<Listener> mListener;
};

}  // namespace lk
