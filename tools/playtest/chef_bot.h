// Plays the restaurant by taps alone, at a child's pace. It knows only what a player can see.
#pragma once

#include "playtest/driver.h"

namespace lk::playtest {

// All get through the popups before play, the dialogues and the tutorial. Then Good serves guests at one tap a second
// at most, Slow does the same at a younger child's pace, and Idle waits. Good and Slow wait for the shopkeeper to stop
// before they choose again; Young, the youngest, taps once every two seconds whether she has stopped or not, so that a
// tap may send her elsewhere before she has arrived, and minds one guest at a time.
enum class Chef { Good, Slow, Young, Idle };

// Until the bill or the lose popup is open, or `stop` holds; false when the time ran out first.
bool PlayLevel(Driver& driver, Chef chef, float seconds, const std::function<bool()>& stop = {});

// From the home page, as a tap on the map does; steps until the restaurant is there. Throws for a locked level.
void OpenLevel(Driver& driver, int level);
// Gets through what greets the player, drags the map until the level's sign is in reach, and taps it; false when that
// could not be done within a minute.
bool TapOnMap(Driver& driver, int level);

// Claims the day of the daily bonus and declines its video; false when it is not open.
bool GetPastDailyBonus(Driver& driver);

// A screen point at which a tap reaches a node of the room or of the interface; none while it is covered.
std::optional<Vec2> TapPointOf(Ref<Node> node);

}  // namespace lk::playtest
