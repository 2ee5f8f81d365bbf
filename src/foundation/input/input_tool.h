// Whether the pointer is over the interface, so that input to the world can ignore it.
#pragma once

namespace lk::InputTool {

// Makes every pointer count as over the interface.
inline bool isOnUI = false;

bool CheckMouseOnVUI();
inline bool CheckMouseOnUI() { return isOnUI || CheckMouseOnVUI(); }

}  // namespace lk::InputTool
