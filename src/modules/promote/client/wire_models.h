// What is sent to the promotion's services, and what they answer. Requests are written in the order of their fields.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace lk {
class Fields;
}

namespace lk::QVPromote {

struct MoreGameEntryDataRequestModel {
    std::string channel, appId, language;

    void Describe(Fields& f);
};

struct InterstitialRequestModel {
    std::string appId, channel, deviceType, landOrPort, language, udid, launchTime;
    std::vector<std::string> installList;

    void Describe(Fields& f);
};

struct ReportRequestModel {
    std::string udid, appId, promoteAppId, deviceType, channel, version;
    std::string actionType, adSource, adShowType, entranceSource;
    std::string pictureId, videoName, videoId, pictureName, adLocation;
    std::string localTime, localTimeZone;

    void Describe(Fields& f);
};

// One promoted app.
struct MoreGameEntryData {
    // "ad" asks for the corner mark.
    std::string markType;
    int roundAngle = 0;
    std::string highIconUrl, lowIconUrl, appLaunchUrl, appName;
};

struct MoreGameEntryDataList {
    std::vector<MoreGameEntryData> appInfo;
};

struct MoreGameEntryDataResponseModel {
    static constexpr int kSwitchedOff = 0, kListFollows = 1;

    int act = 0;
    MoreGameEntryDataList data;

    // What is missing keeps its default. Throws for what is malformed.
    static MoreGameEntryDataResponseModel Parse(std::string_view body);
};

struct PicMaterialModel {
    std::string pic;
};

struct VidMaterialModel {
    std::string vid, name, pic, desc;
};

struct InterstitialDataModel {
    std::string appLink, appName, appId;
    // Only that of its own type is filled.
    PicMaterialModel materialsPic;
    VidMaterialModel materialsVid;
    std::string materialType, icon, linkType, appLaunchUrl;
    // Seconds before a video may be skipped, if at all.
    float videoJumpDelay = 0;
    bool isVideoSkip = false;

    // The client's bookkeeping of a video that is not cached yet.
    bool isRecycled = false;
    int triedCount = 0;
    bool willDrop = false;

    bool IsVideo() const { return materialType == "vid"; }
};

struct InterstitialResponseModel {
    // With 0 there is none, and `msg` says why.
    int act = 0;
    std::string msg;
    InterstitialDataModel data;

    // Throws for what is malformed or missing.
    static InterstitialResponseModel Parse(std::string_view body);
    static InterstitialResponseModel Read(const nlohmann::json& answer);
};

// The tracking service's answer, which is not looked at.
struct ReportResponseModel {
    // Throws for what is no JSON.
    static ReportResponseModel Parse(std::string_view body);
};

}  // namespace lk::QVPromote
