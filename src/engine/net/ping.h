// One round trip to a host, measured in the background. Echo packets need privileges, so it times the answer to a TCP
// connection instead; a refusal is as good as a welcome.
#pragma once

#include <memory>
#include <string>

namespace lk {

class Ping {
public:
    static constexpr float kTimeoutSeconds = 3;

    explicit Ping(std::string host);

    bool IsDone() const;
    // -1 until the host has answered.
    float Milliseconds() const;
    // The host's first address once it is done; until then, and when there is none, its name.
    std::string Address() const;

private:
    struct Trip;
    std::string mHost;
    std::shared_ptr<Trip> mTrip;
};

}  // namespace lk
