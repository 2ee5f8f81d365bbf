// The list of a package's files with their checksums, by which damage is found at start-up and not in the middle of
// play.
#pragma once

#include <map>
#include <string>

namespace lk::PackageList {

inline constexpr const char* kFileName = "checksums.txt";

// From bytes by path.
std::string Make(const std::map<std::string, std::string>& files);
// Throws std::runtime_error, with one line for the player, unless every listed file is as it was made.
void Verify(const std::string& folder);

}  // namespace lk::PackageList
