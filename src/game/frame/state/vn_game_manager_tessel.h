// The saved state of each collectible item, by its key. The empty key counts as owned and seen.
#pragma once

#include <string>
#include <vector>

namespace lk::VNGameManagerTessel {

bool isItemGetted(const std::string& itemKey);
void setItemGetted(const std::string& itemKey);
// The item has been seen, so it is no longer marked as new.
bool IsClickItem(const std::string& itemKey);
void SetClickItem(const std::string& itemKey);

// Progress is "<got>_<need>", "get" once the item is owned, and "" before the first part.
std::string GetItemGettedPart(const std::string& itemKey);
// Adds `part` and answers the new progress. Throws, storing nothing, when it is not two numbers.
std::string SetItemGettedPart(const std::string& itemKey, const std::string& part);

// Whether the item's unlock effect has ever played.
bool IsItemPlayedParticles(const std::string& itemKey);
void SetItemPlayedParticles(const std::string& itemKey);
// Whether its unlock effect for a video has played in this run.
bool IsGetFreePlayedParticles(const std::string& itemKey);
void SetGetFreePlayedParticles(const std::string& itemKey);

// Stores the entries and one more under `key`, separated by "#".
void SaveVectorValue(std::vector<std::string> vec, const std::string& addstr, std::string_view key);

}  // namespace lk::VNGameManagerTessel
