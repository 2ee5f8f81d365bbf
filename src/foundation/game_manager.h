// What a game that runs inside another app shares with it: a few callbacks, and the place of its downloaded bundles.
#pragma once

#include <string>
#include <vector>

#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "foundation/sceno_singleton.h"

namespace lk::QORVEL {

class GameManager : public ScenoSingleton<GameManager> {
public:
    // Nothing raises these or reads the flag; they are there for a host app to use.
    Callback<float, float, float> OnAssetBundleDownloadUpdate, OnAssetBundleDownloadUpdateMain;
    Action OnStartGameCallback;
    bool isStartedNative = false;

    // Does nothing.
    void StartNative() {}
};

namespace GameResourceManager {

inline std::string RES_ROOT() { return Platform::PERSISTENT_DATA_PATH() + "/AssetBundle/"; }

inline std::string GetAssetBundlePath(const std::string& assetBundleName, const std::string& appName) {
    return RES_ROOT() + appName + "/" + assetBundleName;
}

inline bool CheckAssetBundleIsReady(const std::string& assetBundleName) {
    return FileHelper::Exists(GetAssetBundlePath(assetBundleName, ""));
}

// The game's scenes come through the bundle manager, so these know of none: they load nothing and answer false, and
// no bundles.
inline bool LoadScene(const std::string& /*sceneName*/) { return false; }
inline bool CheckIsSceneReady(const std::string& /*sceneName*/) { return false; }
inline std::vector<std::string> GetSceneAssetBundles(const std::string& /*sceneName*/) { return {}; }

}  // namespace GameResourceManager
}  // namespace lk::QORVEL
