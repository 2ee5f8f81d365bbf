// The wardrobe's categories. Their names begin every item key ("hat_3") and are part of the save format.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/ordered_map.h"

namespace lk {

namespace DressCategory {

inline constexpr const char* kLongHair = "Shair";
inline constexpr const char* kHair = "hair";
inline constexpr const char* kDress = "dress";
inline constexpr const char* kFace = "face";
inline constexpr const char* kHat = "hat";
inline constexpr const char* kEarring = "earring";
// Wings and tails.
inline constexpr const char* kNeckdeco = "neckdeco";
inline constexpr const char* kWaist = "waist";
inline constexpr const char* kShoes = "shoes";
inline constexpr const char* kSkin = "skin";
// The dress-up page's background effect, which nobody wears.
inline constexpr const char* kParticle = "particle";

inline bool IsHair(std::string_view category) { return category == kHair || category == kLongHair; }
// The two kinds of hair replace each other.
inline const char* OtherHair(std::string_view hair) { return hair == kHair ? kLongHair : kHair; }

}  // namespace DressCategory

// By category: either the model numbers, which name assets, or the item indexes, which name cells of the picker.
using OutfitMap = OrderedMap<std::string, int>;

// With an item index it is a key of the items table; with a model number, of the hair and placement tables.
inline std::string DressKey(std::string_view category, int number) { return fmt::format("{}_{}", category, number); }

}  // namespace lk
