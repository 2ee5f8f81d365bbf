// The texts that go to the analytics service. Their order and spacing are part of the format: a member is written as
// `"name": value`, with a blank after the colon and none after the comma between members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lk {

namespace JsonExtension {

inline constexpr std::string_view _COMMA = ",";
// A text as a JSON string, escaped; a number in decimal.
std::string ToJson(std::string_view value);
std::string ToJson(std::int64_t value);
// Adds the member's text, and a comma when another follows.
std::string& Append(std::string& builder, const auto& member, bool hasNext) {
    builder += member.ToJson();
    if (hasNext) builder += _COMMA;
    return builder;
}

}  // namespace JsonExtension

// One named member of an object. T is a text, an int or a 64-bit int.
template <class T>
struct PrefixValue {
    explicit PrefixValue(std::string memberName) : name(std::move(memberName)) {}

    const std::string name;
    T value{};

    std::string ToJson() const { return "\"" + name + "\": " + JsonExtension::ToJson(value); }
    void Reset() { value = T{}; }
};

// The member that carries a batch of events that are JSON already.
struct PrefixEvents {
    const std::string name = "$events";
    std::string json;

    std::string ToJson() const { return "\"" + name + "\": [" + json + "]"; }
    void Reset() { json.clear(); }
};

// The device's properties, taken once at the first write and kept for the run.
struct PrefixProps {
    bool _isSetDefaultValues = false;
    PrefixValue<std::string> os{"$os"}, deviceName{"$device_name"}, deviceModel{"$device_model"}, cpuType{"$cpu_type"};
    PrefixValue<int> memory{"$memory"};
    PrefixValue<std::string> gpuName{"$gpu_name"};
    PrefixValue<int> gpuMemory{"$gpu_memory"};
    PrefixValue<std::string> gpuType{"$gpu_type"}, gpuVersion{"$gpu_version"}, language{"$language"};
    PrefixValue<int> screenWidth{"$screen_width"}, screenHeight{"$screen_height"};

    // `"$props":{…}`, the one member without a blank after its colon.
    std::string ToJson();
};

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
    PrefixProps props;

    std::string ToJson();
    // All but the application's version and the properties.
    void Reset();
};

// The body of a request.
struct FerrowickHead {
    std::string uid;
    // Left out when empty.
    std::string facebookId, adjustId;
    std::string timezone;
    // Event texts joined by ",".
    std::string events;
    std::string client = "Android";

    // `orderedUid` stands for the device's id when it is not empty.
    std::string ToJson(const std::string& orderedUid = "") const;
    void Reset();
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
