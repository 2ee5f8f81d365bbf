// An OpenGL ES 3 context that needs no window and no display.
#pragma once

namespace lk::OffscreenContext {

// Makes one current for the rest of the process, unless some context already is. Throws std::runtime_error, with one
// line for the player, when the system has no OpenGL ES 3.
void Ensure();

}  // namespace lk::OffscreenContext
