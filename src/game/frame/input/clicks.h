// Wiring clicks and tracked drags to nodes of the interface. Handlers live on the node's pointer relay and die with it.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "game/frame/input/drag_info.h"

namespace lk {

class EventTriggerListener;

using ClickCallback = Callback<Ref<Node>, const PointerEvent&>;

namespace GameUtil {

// A click that ends a drag is ignored.
void AddClickEvent(Ref<Node> node, ClickCallback clickCallback, bool enable = true);
// Also plays a sound, `delay` seconds after the click.
void AddClickEvent(Ref<Node> node, ClickCallback clickCallback, std::string soundName, float delay);
// Removes the relay, with every handler of every kind.
void DestroyClickEvent(Ref<Node> node);

// What follows one finger from its press on a node until it lifts anywhere, in the order of the calls.
struct TouchCallbacks {
    Ondrel::DragCallback DragBegin, TouchDown, DragMove, TouchUp, DragEnd, Click;
};
Ref<EventTriggerListener> AddTouchEventX(Ref<Node> node, TouchCallbacks callbacks);

// True when more than `seconds` of real time have passed since it was last true for that key. Its keys are apart from
// those of QVNative::CanClick.
bool CanClick(const std::string& key, float seconds);

}  // namespace GameUtil
}  // namespace lk
