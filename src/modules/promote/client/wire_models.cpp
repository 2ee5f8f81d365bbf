#include "modules/promote/client/wire_models.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace lk::QVPromote {

namespace {

// Not the engine's ordered Json, whose objects take quadratic time to build and copy their members recursively.
using Answer = nlohmann::json;

// Null when it is missing.
const Answer& Member(const Answer& object, const char* key) {
    static const Answer missing;
    return object.contains(key) ? object.at(key) : missing;
}

std::string Text(const Answer& object, const char* key) { return object.at(key).get<std::string>(); }

std::string TextOrEmpty(const Answer& object, const char* key) {
    return Member(object, key).is_null() ? "" : Text(object, key);
}

// Within what an int and a float can hold.
double Number(const Answer& value) { return std::clamp(value.get<double>(), -1e9, 1e9); }

int IntOrZero(const Answer& object, const char* key) {
    return Member(object, key).is_null() ? 0 : static_cast<int>(Number(object.at(key)));
}

InterstitialDataModel ReadInterstitial(const Answer& data) {
    InterstitialDataModel model{
        .appLink = Text(data, "appLink"),
        .appName = Text(data, "appName"),
        .appId = Text(data, "appId"),
        .materialType = Text(data, "materialType"),
        .icon = TextOrEmpty(data, "icon"),
        .linkType = Text(data, "linkType"),
        .appLaunchUrl = Text(data, "appLaunchUrl"),
        .videoJumpDelay = static_cast<float>(Number(data.at("videoJumpDelay"))),
        .isVideoSkip = data.at("isVideoSkip").get<bool>(),
    };
    const Answer& materials = Member(data, "materials");
    if (model.materialType == "pic") model.materialsPic = {Text(materials, "pic")};
    if (model.IsVideo()) {
        model.materialsVid = {Text(materials, "vid"), Text(materials, "name"), Text(materials, "pic"),
                              Text(materials, "desc")};
    }
    return model;
}

}  // namespace

MoreGameEntryDataResponseModel MoreGameEntryDataResponseModel::Parse(std::string_view body) {
    const Answer answer = Answer::parse(body);
    if (!answer.is_object()) throw std::invalid_argument("The answer is not an object");
    MoreGameEntryDataResponseModel model{.act = IntOrZero(answer, "act")};
    for (const Answer& app : Member(Member(answer, "data"), "appInfo")) {
        if (!app.is_object()) throw std::invalid_argument("An entry is not an object");
        model.data.appInfo.push_back({TextOrEmpty(app, "markType"), IntOrZero(app, "roundAngle"),
                                      TextOrEmpty(app, "highIconUrl"), TextOrEmpty(app, "lowIconUrl"),
                                      TextOrEmpty(app, "appLaunchUrl"), TextOrEmpty(app, "appName")});
    }
    return model;
}

InterstitialResponseModel InterstitialResponseModel::Parse(std::string_view body) { return Read(Answer::parse(body)); }

InterstitialResponseModel InterstitialResponseModel::Read(const Answer& answer) {
    const int act = static_cast<int>(Number(answer.at("act")));
    if (act == 0) return {.msg = TextOrEmpty(answer, "msg")};
    return {.act = act, .data = ReadInterstitial(answer.at("data"))};
}

ReportResponseModel ReportResponseModel::Parse(std::string_view body) {
    static_cast<void>(Answer::parse(body));
    return {};
}

void MoreGameEntryDataRequestModel::Describe(Fields& f) {
    f("channel", channel);
    f("appId", appId);
    f("language", language);
}

void InterstitialRequestModel::Describe(Fields& f) {
    f("appId", appId);
    f("channel", channel);
    f("deviceType", deviceType);
    f("landOrPort", landOrPort);
    f("language", language);
    f("udid", udid);
    f("launchTime", launchTime);
    f("installList", installList);
}

void ReportRequestModel::Describe(Fields& f) {
    f("udid", udid);
    f("appId", appId);
    f("promoteAppId", promoteAppId);
    f("deviceType", deviceType);
    f("channel", channel);
    f("version", version);
    f("actionType", actionType);
    f("adSource", adSource);
    f("adShowType", adShowType);
    f("entranceSource", entranceSource);
    f("pictureId", pictureId);
    f("videoName", videoName);
    f("videoId", videoId);
    f("pictureName", pictureName);
    f("adLocation", adLocation);
    f("localTime", localTime);
    f("localTimeZone", localTimeZone);
}

}  // namespace lk::QVPromote
