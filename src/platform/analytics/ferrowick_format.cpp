/*
 * Builds the analytics texts by hand, so that the order of members and the blanks are fixed.
 * FerrowickEvent gives the text of one event, FerrowickHead wraps the gathered event texts with
 * the user's data, and Sign hashes a text with the key. Since the hash covers the exact
 * characters, even a changed blank gives another signature.
 */
#include "platform/analytics/ferrowick_format.h"

#include <fmt/format.h>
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
    template <class T>
    ObjectText& Add(std::string_view name, const T& value) {
        // Only the value is escaped; the name goes in as it stands, so it must not need escaping.
        return AddRaw(fmt::format(R"("{}": {})", name, JsonExtension::ToJson(value)));
    }
    ObjectText& AddRaw(std::string member) {
        mMembers.push_back(std::move(member));
        return *this;
    }
    std::string Finish() const { return "{" + Strings::Join(mMembers, std::string(JsonExtension::_COMMA)) + "}"; }

private:
    std::vector<std::string> mMembers;
};

}  // namespace

namespace JsonExtension {

std::string ToJson(std::string_view value) {
    // Invalid UTF-8 is replaced, where the library's default would throw. Valid characters beyond
    // ASCII are written as they are, not as escapes.
    return Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(std::int64_t value) { return std::to_string(value); }

}  // namespace JsonExtension

std::string PrefixProps::ToJson() {
    // The device's values are read at the first call and kept by this object, so a language
    // changed later does not show here.
    if (!std::exchange(_isSetDefaultValues, true)) {
        const SystemInfo& info = SystemInfo::Get();
        os.value = info.operatingSystem;
        deviceName.value = info.deviceName;
        deviceModel.value = info.deviceModel;
        cpuType.value = info.processorType;
        memory.value = info.memoryMegabytes;
        gpuName.value = info.gpuName;
        gpuMemory.value = info.gpuMemoryMegabytes;
        gpuType.value = info.gpuType;
        gpuVersion.value = info.gpuVersion;
        language.value = Settings().GetLanguageName();
        screenWidth.value = static_cast<int>(Screen::DeviceSize().x);
        screenHeight.value = static_cast<int>(Screen::DeviceSize().y);
    }
    const std::string members[] = {os.ToJson(),        deviceName.ToJson(),  deviceModel.ToJson(),
                                   cpuType.ToJson(),   memory.ToJson(),      gpuName.ToJson(),
                                   gpuMemory.ToJson(), gpuType.ToJson(),     gpuVersion.ToJson(),
                                   language.ToJson(),  screenWidth.ToJson(), screenHeight.ToJson()};
    // Doubled braces print as one, so this gives `"$props":{...}`, a whole member that AddRaw can
    // take.
    return fmt::format(R"("$props":{{{}}})", fmt::join(members, JsonExtension::_COMMA));
}

std::string FerrowickEvent::ToJson() {
    ObjectText text;
    text.Add("$action", action).Add("$time", time).Add("$seq", seq).Add("$network_type", networkType);
    text.Add("$app_version", appVersion).Add("$conf_version", confVersion);
    // Parameters are numbered from 1: two of them become "v1" and "v2".
    for (size_t i = 0; i < parameters.size(); ++i) text.Add(fmt::format("v{}", i + 1), parameters[i]);
    if (withProps) text.AddRaw(props.ToJson());
    return text.Add("level", level).Finish();
}

// The app version and the props stay, so a reused event does not read the device's values again.
void FerrowickEvent::Reset() {
    action.clear();
    time = seq = 0;
    networkType.clear();
    confVersion.clear();
    parameters.clear();
    withProps = false;
    level = -1;
}

std::string FerrowickHead::ToJson(const std::string& orderedUid) const {
    ObjectText text;
    text.Add("$uid", orderedUid.empty() ? uid : orderedUid);
    // An id that is not known is left out altogether, not written as an empty string.
    if (!facebookId.empty()) text.Add("$fb_id", facebookId);
    if (!adjustId.empty()) text.Add("$adjust_id", adjustId);
    text.Add("$client", client).Add("$timezone", timezone);
    // The events are JSON already; through Add they would be quoted as one string.
    return text.AddRaw(PrefixEvents{.json = events}.ToJson()).Finish();
}

void FerrowickHead::Reset() {
    timezone.clear();
    events.clear();
}

namespace FerrowickFormat {

std::string BaseConfVersion(std::string_view appVersion) {
    // Pads with zeros on the right up to four characters: "1.2" gives "1200" and "1.2.3" gives
    // "1230", while "1.10.25" stays "11025".
    return fmt::format("{:0<4}", Strings::Replace(appVersion, ".", ""));
}

std::string TimeZone(int utcOffsetSeconds) {
    // The sign is taken off first, so that it is not repeated in the minutes: -12600 seconds are
    // 210 minutes, "GMT-03:30".
    const int minutes = std::abs(utcOffsetSeconds) / 60;
    return fmt::format("GMT{}{:02}:{:02}", utcOffsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

std::string TextureFormats(const std::vector<int>& ids) {
    std::vector<std::string> runs;
    // Each run of consecutive ids becomes its first id and, when longer than one, its length, both
    // in hexadecimal: {4, 5, 6, 10} gives "4-3|A". The ids are not sorted here, so only neighbours
    // in the list join.
    for (size_t first = 0, end = 1; first < ids.size(); first = end++) {
        while (end < ids.size() && ids[end] == ids[end - 1] + 1) ++end;
        runs.push_back(fmt::format("{:X}", ids[first]) + (end - first > 1 ? fmt::format("-{:X}", end - first) : ""));
    }
    return Strings::Join(runs, "|");
}

std::vector<std::string> DeviceInfo() {
    const SystemInfo& info = SystemInfo::Get();
    // The values carry no names, so their position alone tells them apart; the last one packs
    // three into a single text.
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
    // The key follows the text in the hash only and is not added to the text itself.
    return Strings::ToLower(CryptUtils::Md5(text + appKey));
}

}  // namespace FerrowickFormat
}  // namespace lk
