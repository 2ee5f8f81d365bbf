// How the pages between levels, and their popups, give things, show them and celebrate them.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "game/frame/analytics/fk_utils.h"

namespace lk::Rewards {

// Makes a dress-up item the player's, and reports where it came from.
void GiveItem(const std::string& itemKey, FKUtils::UnlockItemType source);

// `picture` has a DynamicAsset and keeps its size. `onShown` runs once the sprite is there.
void ShowPicture(Ref<Node> picture, std::string_view sheet, std::string_view sprite, Action onShown = {});
void ShowItemPicture(Ref<Node> picture, const std::string& itemKey, Action onShown = {});
// Switches on that many of the children of `stars`, and the others off.
void ShowStars(Ref<Node> stars, int count);

// A particle effect by its folder and name: "Main/click_level". It removes itself when it is over.
Ref<Node> PlayEffect(std::string_view effect, Ref<Node> anchor, Sorting sorting, float scale = 1);
// Does nothing when it is gone already.
void Dismiss(Ref<Node> effect);

// Scrolls an upright list to a share of the way from its top to its bottom.
Tween ScrollDown(Ref<ScrollView> list, float share, float seconds);

// True only the first time ever that it is asked about a preference key.
bool TakeFirstTime(std::string_view key);

}  // namespace lk::Rewards
