/*
 * Asks the event system about the first finger, or about pointer 0 without touches.
 */
#include "foundation/input/input_tool.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace lk::InputTool {

bool CheckMouseOnVUI() {
    return EventSystem::IsPointerOverUI(Input::Touches().empty() ? 0 : Input::Touches().front().fingerId);
}

}  // namespace lk::InputTool
