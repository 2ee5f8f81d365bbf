// Smooths the steps of outlines in a picture of one sample a pixel, for a fraction of what multisampling costs a
// software renderer. Flat things have soft edges of their own, and are left as sharp as they are.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// Draws into the bound framebuffer, which already holds a copy of `picture`, a texture of its size in which the
// outlines alone are transparent. `outlines` are where they may lie, in pixels; elsewhere the copy is left as it is.
void SmoothOutlines(unsigned picture, glm::ivec2 size, std::span<const Rect> outlines);

// The rows of tiles, in pixels, that hold every pixel which lies within reach of the outlines.
std::vector<Rect> TilesToSmooth(glm::ivec2 size, std::span<const Rect> outlines);

}  // namespace lk
