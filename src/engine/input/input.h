// Fingers and keys, as they stand in this tick. The mouse appears as a finger. Positions are screen points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lk {

enum class Key { Escape, Menu, F, Backspace };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // The least number that was free when the finger came down, so a lone finger is always 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    // Since the last tick.
    Vec2 delta{0};

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

namespace Input {

// Oldest first. A finger is still listed in the tick in which it lifts.
const std::vector<Touch>& Touches();
int TouchCount();
std::optional<Touch> FindTouch(int fingerId);

// The pointer is finger 0. Its position follows the mouse while no finger is down, and stays where a finger lifted.
Vec2 PointerPosition();
bool PointerWentDown();
bool IsPointerHeld();
bool PointerWentUp();
// Notches that the mouse wheel turned in this tick; positive is down, or to the right.
float WheelTurn();

// What was typed in this tick, in UTF-8.
const std::string& TypedText();

bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);
bool KeyWentUp(Key key);

// For the window and the playtest tool. `source` is any number that tells the fingers and the mouse apart. Each finger
// and key changes at most once in a tick, so a press and a release that arrive together still make a whole tap.
void QueuePointerDown(Vec2 position, int source = 0);
void QueuePointerMove(Vec2 position, int source = 0);
void QueuePointerUp(Vec2 position, int source = 0);
void QueueWheel(float notches);
// Cancels every finger, as when the focus is lost.
void QueueCancel();
void QueueKey(Key key, bool down);
void QueueText(std::string_view utf8);

// Forgets the fingers that are down, until they come down anew, and this tick's keys.
void Swallow();
// Forgets the presses, moves and wheel turns that are still waiting for a tick, as those that reached a window which
// rested; a cancel stays, so that a finger that was down when the focus went is still lifted.
void DropWaitingPointer();

// For the frame loop.
void BeginTick();
void Clear();

}  // namespace Input
}  // namespace lk
