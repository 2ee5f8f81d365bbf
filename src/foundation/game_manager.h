// What a game that runs inside another app shares with it: a few callbacks, and the place of its downloaded bundles.
#pragma once

#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "foundation/sceno_singleton.h"

namespace lk::QORVEL {

class GameManager : public ScenoSingleton<GameManager> {
public:
    Callback<float, float, float> OnAssetBundleDownloadUpdate, OnAssetBundleDownloadUpdateMain;
    Action OnStartGameCallback;
    bool isStartedNative = false;
};

namespace GameResourceManager {

inline std::string RES_ROOT() { return Platform::PERSISTENT_DATA_PATH() + "/AssetBundle/"; }

inline std::string GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName) {
    return RES_ROOT() + appName + "/" + assetBundleName;
}

inline bool CheckAssetBundleIsReady(const std::string& assetBundleName) {
    return FileHelper::Exists(GetAssetBundlePath(assetBundleName, ""));
}

}  // namespace GameResourceManager
}  // namespace lk::QORVEL
