#include "platform/analytics/ferrowick_format.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "engine/os/screen.h"
#include "engine/os/system_info.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

namespace {

// Writes `{"a": 1,"b": "x"}`: a blank after each colon, none after a comma.
class ObjectText {
public:
    ObjectText& Add(std::string_view name, const Json& value) {
        return AddRaw(fmt::format(R"("{}": {})", name, value.dump(-1, ' ', false, Json::error_handler_t::replace)));
    }
    ObjectText& AddRaw(std::string member) {
        mMembers.push_back(std::move(member));
        return *this;
    }
    std::string Finish() const { return "{" + Strings::Join(mMembers, ",") + "}"; }

private:
    std::vector<std::string> mMembers;
};

std::string DeviceProps() {
    const SystemInfo& info = SystemInfo::Get();
    return ObjectText()
        .Add("$os", info.operatingSystem)
        .Add("$device_name", info.deviceName)
        .Add("$device_model", info.deviceModel)
        .Add("$cpu_type", info.processorType)
        .Add("$memory", info.memoryMegabytes)
        .Add("$gpu_name", info.gpuName)
        .Add("$gpu_memory", info.gpuMemoryMegabytes)
        .Add("$gpu_type", info.gpuType)
        .Add("$gpu_version", info.gpuVersion)
        .Add("$language", Settings().GetLanguageName())
        .Add("$screen_width", static_cast<int>(Screen::DeviceSize().x))
        .Add("$screen_height", static_cast<int>(Screen::DeviceSize().y))
        .Finish();
}

}  // namespace

std::string FerrowickEvent::ToJson() const {
    ObjectText text;
    text.Add("$action", action).Add("$time", time).Add("$seq", seq).Add("$network_type", networkType);
    text.Add("$app_version", appVersion).Add("$conf_version", confVersion);
    for (size_t i = 0; i < parameters.size(); ++i) text.Add(fmt::format("v{}", i + 1), parameters[i]);
    if (withProps) text.AddRaw(R"("$props":)" + DeviceProps());
    return text.Add("level", level).Finish();
}

std::string FerrowickHead::ToJson() const {
    ObjectText text;
    text.Add("$uid", uid);
    if (!facebookId.empty()) text.Add("$fb_id", facebookId);
    if (!adjustId.empty()) text.Add("$adjust_id", adjustId);
    return text.Add("$client", "Android").Add("$timezone", timezone).AddRaw(R"("$events": [)" + events + "]").Finish();
}

namespace FerrowickFormat {

std::string BaseConfVersion(std::string_view appVersion) {
    return fmt::format("{:0<4}", Strings::Replace(appVersion, ".", ""));
}

std::string TimeZone(int utcOffsetSeconds) {
    const int minutes = std::abs(utcOffsetSeconds) / 60;
    return fmt::format("GMT{}{:02}:{:02}", utcOffsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::string TextureFormats(const std::vector<int>& ids) {
    std::vector<std::string> runs;
    for (size_t first = 0, end = 1; first < ids.size(); first = end++) {
        while (end < ids.size() && ids[end] == ids[end - 1] + 1) ++end;
        runs.push_back(fmt::format("{:X}", ids[first]) + (end - first > 1 ? fmt::format("-{:X}", end - first) : ""));
    }
    return Strings::Join(runs, "|");
}

std::vector<std::string> DeviceInfo() {
    const SystemInfo& info = SystemInfo::Get();
    return {
        info.deviceModel,
        info.operatingSystem,
        std::to_string(info.memoryMegabytes),
        info.gpuName,
        std::to_string(info.gpuMemoryMegabytes),
        info.gpuType,
        TextureFormats(info.textureFormats),
        fmt::format("{}|{}|{}", info.maxTextureSize, info.shaderLevel, info.processorType),
    };
}

std::string Sign(const std::string& text, const std::string& appKey) {
    return Strings::ToLower(CryptUtils::Md5(text + appKey));
}

}  // namespace FerrowickFormat
}  // namespace lk
