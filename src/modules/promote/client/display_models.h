// What the promotion client hands to the widgets and panels that show other games.
#pragma once

#include "engine/render/texture.h"

namespace lk::QVPromote {

struct DisplayModel {
    std::string desc;
    // Null while the picture is not cached.
    Asset<Texture> icon, banner;
    std::string iconUrl;
    // The end of the picture's URL.
    std::string textureId;
    std::string launchUrl, link, appName, packageName, buttonText;
    bool isNew = false;
    std::string markType;
    int roundAngle = 0;
};

struct DisplayInterstitialModel {
    std::string videoUrl;
    float videoSkipDelay = 0;
    std::string gameIconUrl, gameName, gameDesc;
    bool isShowSkip = false;
    std::string bgUrl, appLink, packageName;
    // The two ids are URLs.
    std::string pictureId, pictureName, videoName, videoId;
};

// A banner or a row of the more-games page. `icon` and `banPic` are URLs.
struct MoreGameBaseItem {
    std::string desc, appName, icon, banPic, launchUrl, link, appId;
};

struct MoreGameDataModel {
    std::vector<MoreGameBaseItem> appBannerData, appTableData;
};

}  // namespace lk::QVPromote
