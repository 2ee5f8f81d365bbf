// Where bundle files lie. They ship in the package, are copied to the player's folder, and are always opened there.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/time/routine.h"

namespace lk::QVLibraryVessaAssetBundle::Utils {

inline constexpr const char* ROOT_FOLDER_NAME = "AssetBundle";
inline constexpr const char* RESOURCES_MANIFEST_FILE_NAME = "ResourcesManifest.cfg";
inline constexpr const char* MAIN_MANIFEST_FILE_NAME = "AssetBundle";
inline constexpr const char* NATIVE_MANIFEST_EXTENSION = ".manifest";
inline constexpr const char* MAIN_CONFIG_NAME_ARRAY[] = {MAIN_MANIFEST_FILE_NAME, RESOURCES_MANIFEST_FILE_NAME};

// The packaged tree and the local one. Each has a folder named after the game.
std::string INITIAL_PATH();
std::string LOCAL_RES_PATH();
std::string LOCAL_CACHE_PATH();
std::string GetInitialFileFullName(const std::string& file);
std::string GetFileFullName(const std::string& file);

Routine StartCopyInitialFile(const std::string& localName);
std::uint32_t ComputeCRC32(std::istream& stream);
// 0 for a missing file.
std::uint32_t ComputeCRC32(const std::string& filename);

// Deletes the local tree once for each version of the app, if the settings ask for that.
void ClearObsoleteCache();
std::string IsCacheClearedKey();

// Asks the player to try again until there is a network. Ends at once when there is no way to ask.
Routine CheckNetwork();
// Set when the player has answered the network check's question.
inline bool hasInput = false;

}  // namespace lk::QVLibraryVessaAssetBundle::Utils
