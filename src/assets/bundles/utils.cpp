/*
 * Builds the packaged and the local path of a bundle file by one pattern, so that a copy needs
 * only the file's name. It also takes checksums, clears the local tree when a new app version asks
 * for it, and holds a routine until the network is back, asking the player through the bundle
 * manager.
 */
#include "assets/bundles/utils.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/crc32.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/os/system_info.h"
#include "engine/storage/prefs.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "foundation/helpers/bool_text.h"
#include "foundation/helpers/extensions.h"
#include "foundation/settings/setting_asset.h"

namespace lk::QVLibraryVessaAssetBundle::Utils {

namespace {

// Only the game's name is put in lower case: tree "T", game "Demo" and file "UI.ab" give
// "T/demo/UI.ab".
std::string InGameFolder(const std::string& tree, const std::string& file) {
    return tree + "/" + Strings::ToLower(Settings().GameName) + "/" + file;
}

}  // namespace

std::string INITIAL_PATH() { return Platform::APP_ASSETS_PATH() + "/" + ROOT_FOLDER_NAME; }

std::string LOCAL_RES_PATH() { return Platform::PERSISTENT_DATA_PATH() + "/" + ROOT_FOLDER_NAME; }

std::string LOCAL_CACHE_PATH() { return LOCAL_RES_PATH() + "/Cache"; }

std::string GetInitialFileFullName(const std::string& file) { return InGameFolder(INITIAL_PATH(), file); }

std::string GetFileFullName(const std::string& file) { return InGameFolder(LOCAL_RES_PATH(), file); }

Routine StartCopyInitialFile(const std::string& localName) {
    return FileHelper::CopyAppAssetsToFile(GetInitialFileFullName(localName), GetFileFullName(localName));
}

// A fresh CRC32 starts from 0, so the result covers the stream from its present position to its
// end.
std::uint32_t ComputeCRC32(std::istream& stream) { return CRC32().Compute(stream); }

std::uint32_t ComputeCRC32(const std::string& filename) { return FileHelper::GetFileCrc(filename); }

// The version is part of the key, so a new version finds no mark of its own and clears again.
std::string IsCacheClearedKey() { return "IsCleared_" + SystemInfo::Get().appVersion; }

void ClearObsoleteCache() {
    if (!Settings().IsClearCache || Prefs::GetInt(IsCacheClearedKey()) != 0) return;
    const bool exists = FileHelper::Exists(LOCAL_RES_PATH());
    Log::Info("Delete cached assetbundle: {}", BoolText(exists));
    if (exists) ContainerCoreMain::Extensions::DeleteDirectory(LOCAL_RES_PATH());
    // Marked after the deletion, so one that throws is tried again at the next call. A tree that
    // was not there counts as cleared.
    Prefs::SetInt(IsCacheClearedKey(), 1);
}

Routine CheckNetwork() {
    while (!Network::IsReachable() && AssetBundleManager::AssetBundleDelegates::OnClickRetry) {
        const auto answered = [](bool retry) {
            hasInput = true;
            Log::Info("Clicked: {}", BoolText(retry));
        };
        // A rejected question counts as answered too; otherwise the wait below would never end.
        // Yes or no makes no difference here: the loop looks at the network again and asks again
        // if it must.
        AssetBundleManager::AskToRetry().Then({kNoOwner, answered}).Catch({kNoOwner, [answered](const std::string&) {
                                                                               answered(false);
                                                                           }});
        while (!hasInput) co_await NextFrame();
        // Without this reset the next round would take the old answer for its own, and ask again
        // without waiting.
        hasInput = false;
    }
    hasInput = false;
}

}  // namespace lk::QVLibraryVessaAssetBundle::Utils
