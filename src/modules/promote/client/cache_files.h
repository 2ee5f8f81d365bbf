// The files of the promotion's caches. Their names come from URLs that the service chose, and are not trusted.
#pragma once

#include "engine/os/background.h"
#include "engine/render/texture.h"

namespace lk::QVPromote {

namespace CacheFiles {

inline constexpr std::string_view kFolder = "more_game";
inline constexpr std::string_view kVideoFolder = "video";

// Ends with a slash.
std::string Folder();
std::string LastSegment(std::string_view url);
// 32 hexadecimal digits in lower case.
std::string Digest(std::string_view url);
// Short, made of letters, digits and "._-", and neither a folder nor hidden.
bool IsPlainName(std::string_view name);

// Makes the bytes and writes them in the background. The file appears whole or not at all, which the result tells.
Background::Job<bool> Write(std::string path, std::function<std::string()> makeBytes);

}  // namespace CacheFiles

namespace G {

// The file exists and was written at most a day ago.
bool IsCacheValid(const std::string& path);

}  // namespace G

// The disk cache of the Android layer's image loader.
namespace NativeCachedFile {

inline std::string GetPicassoKey(std::string_view url) { return CacheFiles::Digest(url); }
Asset<Texture> GetPicassoTexture(const std::string& url);

}  // namespace NativeCachedFile
}  // namespace lk::QVPromote
