// The preference keys that more than one area of the game uses. Their texts and types are the save format.
#pragma once

#include <string_view>

namespace lk::PrefKeys {

// Kept straight in Prefs.

// 0 until the restaurant has once finished loading; chooses the first page.
inline constexpr std::string_view kLaunchIsFirstGameIn = "LaunchIsFirstGameIn";
// Default 1.
inline constexpr std::string_view kLastPlayLevel = "Last_Play_Level";
inline constexpr std::string_view kUpgradeDefault = "UpgradeDefault";
// Float: seconds spent on pages.
inline constexpr std::string_view kTotalGameTime = "totalGameTime";
inline constexpr std::string_view kNewhandGift = "NewhandGift";
inline constexpr std::string_view kIsClickCardGetShowButton = "IsClickCardGetShowButton";
inline constexpr std::string_view kIsClickCardGetButton = "IsClickCardGetButton";

// Kept through PrefStoreEx.

// Text: the worn categories joined by "#". The number worn is under each category's own name.
inline constexpr std::string_view kDressInfos = "dressInfos";
// Float: the share of a bill that the outfit adds.
inline constexpr std::string_view kDressEndBuffRatio = "DressEndBuffRatio";
// 1 from a save of the outfit until the restaurant has shown it off.
inline constexpr std::string_view kIsDressNew = "IsDressNew";
// Default 1; 0 once the tutorial's first bun has burnt.
inline constexpr std::string_view kIsFirstDoBun = "Is_First_Do_Bun";
// 1 once the pastry station, and the grill, have been presented.
inline constexpr std::string_view kPastryIntroduced = "Play_Pastry_Particle";
inline constexpr std::string_view kGrillIntroduced = "Play_BBQS_Particle";
// The last level whose decorations have been put up.
inline constexpr std::string_view kDecoratedLevel = "P001_Save_Level";
// After an item's key: the makeover gave it.
inline constexpr const char* kMagicPopupSuffix = "IsMagicPopup";
// Before a food's name: the upgrade level at which its special offer stops. Default -1.
inline constexpr const char* kSpecialFoodPrefix = "SpecailFood_";

}  // namespace lk::PrefKeys
