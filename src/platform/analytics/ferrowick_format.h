// The texts that go to the analytics service. Their order and spacing are part of the format.
// The JSON writing that the format needs is done by these records' own ToJson, with no helper type of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lk {

struct FerrowickEvent {
    std::string action;
    // Unix seconds.
    std::int64_t time = 0;
    std::int64_t seq = 0;
    std::string networkType, appVersion, confVersion;
    std::vector<std::string> parameters;
    // Adds the device's properties.
    bool withProps = false;
    int level = -1;

    std::string ToJson() const;
};

// The body of a request.
struct FerrowickHead {
    std::string uid;
    // Left out when empty.
    std::string facebookId, adjustId;
    std::string timezone;
    // Event texts joined by ",".
    std::string events;

    std::string ToJson() const;
};

namespace FerrowickFormat {

// "1.2" gives "1200".
std::string BaseConfVersion(std::string_view appVersion);
// "GMT+05:45"
std::string TimeZone(int utcOffsetSeconds);
// Runs of ascending ids, as their first and their length in hexadecimal: 1 2 3 7 gives "1-3|7".
std::string TextureFormats(const std::vector<int>& ids);
// The parameters of the event "deviceinfo".
std::vector<std::string> DeviceInfo();
std::string Sign(const std::string& text, const std::string& appKey);

}  // namespace FerrowickFormat
}  // namespace lk
