// Putting things into the restaurant where its scene says: at a placeholder, or as an effect on an anchor.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace lk {

// The sheet of the stations and of tea.
inline constexpr const char* kStationSheet = "UI/P001_Chef/Scene_Put/foodput_Atlas";
inline constexpr const char* kTwinkleSound = "Common:041";

// Gives `object`, a sibling of the placeholder, its local position, rotation and scale.
void TakePlaceOf(Ref<Node> object, Ref<Node> placeholder);
Ref<Node> CreateInPlaceOf(const std::string& blueprint, Ref<Node> placeholder);

// One of the restaurant's particle effects, by name, at a point in the anchor's space. It removes itself when it is
// over; empty without an anchor.
Ref<Node> PlayEffect(std::string_view name, Ref<Node> anchor, Vec3 at = Vec3(0));
// The same with a sound, which plays only if the effect does.
Ref<Node> Celebrate(std::string_view name, Ref<Node> anchor, std::string_view sound = kTwinkleSound);

// Calls back once the sheet is there, which is at once unless it has to be fetched.
void WhenSheetLoaded(const std::string& sheet, Action then);
// Shows a sprite of the stations' sheet, once that is there.
void ShowStationSprite(Ref<Node> target, std::string sprite);
// Gives a model a texture, once that is there.
void ShowModelTexture(Ref<Node> model, const std::string& texture);

}  // namespace lk
