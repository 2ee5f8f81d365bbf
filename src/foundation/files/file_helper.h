// Work on files and folders, and on the files of the app's package. A source that contains "://" is a URL. Errors of
// the file system that an operation does not mention are thrown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/resource/resources.h"
#include "engine/time/routine.h"

namespace lk {

class Texture;

namespace FileHelper {

using Names = std::vector<std::string>;

// Copying and writing. Missing folders are created.

// False when there is no `src`.
bool CopyFile(const std::string& src, const std::string& dest, bool overwrite);
// These two log an error and answer false when the copy stops short.
bool CopyDirectoryAllChildren(const std::string& src, const std::string& dest, const Names& ignoreExtensions = {},
                              const Names& ignoreFolders = {}, bool isCover = false,
                              const Callback<const std::string&>& onCopied = {});
// Empties `dest` first; a/b/c.txt becomes a_b_c.txt.
bool CopyDirectoryToFlatFolder(const std::string& src, const std::string& dest, const Names& ignoreExtensions = {});
void WriteBytesToFile(const std::string& path, std::string_view bytes);
inline void WriteTextToFile(const std::string& path, std::string_view text) { WriteBytesToFile(path, text); }
// Needs the folder to exist.
void CreateAssetbundleFile(const std::string& path, std::string_view bytes);
// These two log a failure, and then leave `dest` alone.
Routine CopyAppAssetsToFile(std::string src, std::string dest);
void SyncCopyAppAssetsToFile(const std::string& src, const std::string& dest);

// Reading

// How long the blocking forms give a URL.
inline constexpr float kBlockingSeconds = 10;

// A path, or a "file://" URL.
bool IsLocal(std::string_view source);
std::string LocalPath(const std::string& source);
// None for a missing file.
std::optional<std::string> ReadBytes(const std::string& path);

// Without a byte-order mark.
std::string AsText(std::string_view bytes);
// "", with an error line, for a missing file.
std::string ReadFileAllText(const std::string& fullPath);
// `onFinished` is not called for a missing file.
Routine ReadFileAllText(std::string fullPath, Callback<const std::string&> onFinished);
// Null for anything but the URL of a picture.
Asset<Texture> ReadTexture(const std::string& fullPath, float timeout = kBlockingSeconds);
Routine ReadTexture(std::string fullPath, Callback<Asset<Texture>> onFinished);

// The same for a path within the package.
std::string ReadAppAssetsFileAllText(const std::string& path);
Routine ReadAppAssetsFileAllText(const std::string& path, Callback<const std::string&> onFinished);
Asset<Texture> ReadAppAssetsTexture(const std::string& path, float timeout = kBlockingSeconds);
Routine ReadAppAssetsTexture(const std::string& path, Callback<Asset<Texture>> onFinished);
// A property list as a JSON object, or array. These throw when its root is anything else.
Json ReadAppAssetsPlist(const std::string& path);
Json ReadAppAssetsPlistArray(const std::string& path);
// Puts a copy of the bundle's first blueprint into the scene.
Routine LoadAssetbundleFromLocal(std::string path, std::string name);

// Sizes and deletion. What is missing has the size and checksum 0.

// A file or a folder.
bool Exists(const std::string& path);
std::int64_t GetFileSize(const std::string& path);
// In KiB, rounded down for each file.
int GetAllFileSize(const std::string& folder);
std::uint32_t GetFileCrc(const std::string& path);
// The two texts are joined as they are.
void DeleteFile(const std::string& path, const std::string& name = "");
// Never throws; false when nothing was deleted.
bool DeleteFiles(const std::string& folder, const std::string& name);

enum FileAttributes : unsigned { kReadOnly = 1, kHidden = 2, kDirectory = 16 };
// Spares the children that have any of the attributes in `filter`.
void DeleteAllChild(const std::string& folder, unsigned filter = 0);
void ConfirmDirectory(const std::string& folder);

// Paths and names

// Extensions are listed with their dot.
bool IsIgnoreFile(const std::string& fileName, const Names& ignoreExtensions);
bool IsIgnoreFolder(const std::string& fullName, const Names& ignoreFolders);
// True when the name, joined to any folder, leads below that folder: it is neither empty nor absolute, and has no ".."
// among its parts. It says nothing of links inside the folder.
bool LeadsBelow(const std::string& name);
// True when `path` is `folder` or lies below it: "/data/a" is below "/data", "/data-old/a" is not.
bool StartsWithFolder(std::string_view path, std::string_view folder);
// A path that does not start with the root is answered whole.
std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath);
std::string GetPathWithoutExtension(std::string_view fullName);
std::string GetDirectoryName(const std::string& path);
std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits);
// Below the persistent folder; created when missing.
std::string GetWritableFolderPath(const std::string& folder);
inline std::string GetCachesFolderPath(const std::string& folder) { return GetWritableFolderPath(folder); }
// Ends with a slash.
std::string GetTemporaryFolderPath();

}  // namespace FileHelper
}  // namespace lk
