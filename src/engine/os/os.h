// Small services of the operating system.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lk::Os {

// The game's own folders under the XDG base folders. They need not exist yet.
std::string DataFolder();
std::string CacheFolder();
std::string ConfigFolder();
std::string ExecutableFolder();

// Hands an http, https or mailto link to the desktop; false for any other. Nothing is opened until an opener is set,
// which the window does, so that tests and tools never start a browser.
bool OpenUrl(std::string_view url);
void SetUrlOpener(std::function<bool(const std::string&)> opener);
// The file: link of a path, made absolute. Every byte but letters, digits and "/-._~" is escaped.
std::string FileUrl(std::string_view path);
// Hands an existing file to the desktop as its file: link, through the same opener; false for anything else.
bool OpenFile(const std::string& path);

// Whether the disk that holds `folder` has fewer than `bytes` free; false when that cannot be told.
bool HasLessRoomThan(const std::string& folder, std::uintmax_t bytes);
// What the files under `folder` take, all together.
std::uintmax_t SizeOfFiles(const std::string& folder);

// Hands what is free on the heap back to the system.
void ReleaseFreeMemory();

// A new random identifier as 8-4-4-4-12 lower-case hexadecimal digits. It does not depend on the game's seed.
std::string NewGuid();
// `bytes` bytes from the system's random source, as twice as many lower-case hexadecimal digits. For secrets: throws
// rather than answer anything weaker.
std::string SecretHex(size_t bytes);

}  // namespace lk::Os
