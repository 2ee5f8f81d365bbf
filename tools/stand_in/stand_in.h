// Stands in for the promotion, tracking and analytics services, with a few invented games.
#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace lk {

class StandIn {
public:
    // For every request that one of the services takes, on the server's threads.
    std::function<void(const httplib::Request&)> onRequest = [](const httplib::Request&) {};

    // Routes that the server has already come first. The object must outlive the server.
    void Serve(httplib::Server& server);

private:
    void ListGames(const httplib::Request& request, httplib::Response& response);
    // Pictures and the video in turn.
    void OfferInterstitial(const httplib::Request& request, httplib::Response& response);
    // Refuses one whose signature is wrong.
    void TakeReport(const httplib::Request& request, httplib::Response& response);
    void TakeEvents(const httplib::Request&, httplib::Response&) {}

    std::atomic<size_t> mInterstitialsOffered = 0;
};

}  // namespace lk
