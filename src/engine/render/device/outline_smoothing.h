// Smooths the steps of outlines in a picture of one sample a pixel, for a fraction of what multisampling costs a
// software renderer. Flat things have soft edges of their own, and are left as sharp as they are.
#pragma once

#include "engine/core/math.h"

namespace lk {

// Fills the bound framebuffer from a texture of its size, in which the outlines alone are transparent.
void SmoothOutlines(unsigned picture, glm::ivec2 size);

}  // namespace lk
