// Smooths the steps of outlines in a picture of one sample a pixel, for a fraction of what multisampling costs a
// software renderer. Flat things have soft edges of their own, and are left as sharp as they are.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// Fills the bound framebuffer from `picture`, a texture of its size in which the outlines alone are transparent.
// `outlines` are where they may lie, in pixels; the rest is copied as it is.
void SmoothOutlines(unsigned picture, glm::ivec2 size, std::span<const Rect> outlines);

// Rows of tiles, in pixels, that cover the picture once between them.
struct Tiles {
    // Every pixel within reach of the outlines is in one of these.
    std::vector<Rect> toSmooth;
    std::vector<Rect> toCopy;
};
Tiles SplitIntoTiles(glm::ivec2 size, std::span<const Rect> outlines);

}  // namespace lk
