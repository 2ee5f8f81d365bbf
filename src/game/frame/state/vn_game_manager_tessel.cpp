/*
 * Saves what the player has of each item under the item's key plus a suffix: owned, seen, and the
 * progress of its parts. The owned mark outranks the stored progress, which is no longer read once
 * the mark is set. Played unlock effects share one saved list, while those for a video are kept
 * only in memory.
 */
#include "game/frame/state/vn_game_manager_tessel.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/frame/state/pref_store_ex.h"

namespace lk::VNGameManagerTessel {

namespace {

constexpr const char* kOwnedSuffix = "_IsGetted";
constexpr const char* kSeenSuffix = "_ClickItem";
constexpr const char* kPartsSuffix = "_GettedPart";
constexpr const char* kAllParts = "get";
constexpr std::string_view kPlayedParticlesKey = "played_particles_items";

std::set<std::string> m_getfreePlayedList;

// The empty key is answered without asking the store, and SetMark ignores it, so a bare suffix
// never becomes a key.
bool HasMark(const std::string& itemKey, const char* suffix) {
    return itemKey.empty() || PrefStoreEx::GetInt(itemKey + suffix) == 1;
}

void SetMark(const std::string& itemKey, const char* suffix) {
    if (!itemKey.empty()) PrefStoreEx::SetInt(itemKey + suffix, 1);
}

// From "2_5", index 0 gives 2 and index 1 gives 5. A missing or unreadable piece throws.
int NumberAt(const std::string& progress, size_t index) {
    const std::vector<std::string> pieces = Strings::Split(progress, "_");
    const std::optional<int> number = index < pieces.size() ? Strings::ParseInt(pieces[index]) : std::nullopt;
    if (!number) throw std::invalid_argument("not a progress of parts: " + progress);
    return *number;
}

// Since "#" separates the entries, an item key must not contain it.
std::vector<std::string> PlayedItems() { return Strings::Split(PrefStoreEx::GetString(kPlayedParticlesKey), "#"); }

}  // namespace

bool isItemGetted(const std::string& itemKey) { return HasMark(itemKey, kOwnedSuffix); }
void setItemGetted(const std::string& itemKey) { SetMark(itemKey, kOwnedSuffix); }
bool IsClickItem(const std::string& itemKey) { return HasMark(itemKey, kSeenSuffix); }
void SetClickItem(const std::string& itemKey) { SetMark(itemKey, kSeenSuffix); }

std::string GetItemGettedPart(const std::string& itemKey) {
    if (itemKey.empty()) return "";
    return isItemGetted(itemKey) ? kAllParts : PrefStoreEx::GetString(itemKey + kPartsSuffix);
}

std::string SetItemGettedPart(const std::string& itemKey, const std::string& part) {
    if (itemKey.empty() || part.empty()) return "";
    if (isItemGetted(itemKey)) return kAllParts;

    const std::string before = GetItemGettedPart(itemKey);
    // Stored "1_5" and part "2_5" make 3 of 5, saved as "3_5". Another "2_5" makes 5 of 5, and the
    // item is owned.
    const int total = NumberAt(part, 0) + (before.empty() ? 0 : NumberAt(before, 0));
    // The need comes from the new part, not from the stored progress. Both texts are parsed before
    // anything is written, so a throw leaves the progress as it was.
    const int need = NumberAt(part, 1);
    if (total >= need) {
        setItemGetted(itemKey);
        return kAllParts;
    }
    const std::string progress = fmt::format("{}_{}", total, need);
    PrefStoreEx::SetString(itemKey + kPartsSuffix, progress);
    return progress;
}

bool IsItemPlayedParticles(const std::string& itemKey) { return std::ranges::count(PlayedItems(), itemKey) > 0; }

void SetItemPlayedParticles(const std::string& itemKey) {
    // The check keeps an item from being listed twice.
    if (!IsItemPlayedParticles(itemKey)) SaveVectorValue(PlayedItems(), itemKey, kPlayedParticlesKey);
}

bool IsGetFreePlayedParticles(const std::string& itemKey) { return m_getfreePlayedList.contains(itemKey); }
void SetGetFreePlayedParticles(const std::string& itemKey) { m_getfreePlayedList.insert(itemKey); }

void SaveVectorValue(std::vector<std::string> vec, const std::string& addstr, std::string_view key) {
    // An empty list plus "hat" is stored as "#hat". Dropping blank entries here clears the one
    // before that "#", so adding "cap" next gives "hat#cap".
    std::erase(vec, "");
    PrefStoreEx::SetString(key, Strings::Join(vec, "#") + (addstr.empty() ? "" : "#" + addstr));
}

}  // namespace lk::VNGameManagerTessel
