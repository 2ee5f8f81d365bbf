// Sends a picture to the bound texture a row at a time, from the top, and shrinks it on the way.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// The device holds the bottom row first, and premultiplied, so that filtering leaves no fringes.
class RowUploader {
public:
    // Each texel is the mean of `shrink` by `shrink` pixels, which is a power of two. Those left over are dropped.
    RowUploader(glm::ivec2 pictureSize, int shrink, int firstRow = 0);

    // Straight-alpha RGBA.
    void Add(const std::uint8_t* pixels);

private:
    int mShrink;
    int mRowsAdded = 0;
    int mDeviceRow;
    // Of each column, over the rows that make up the next row of texels.
    std::vector<std::uint16_t> mSums;
    std::vector<std::uint8_t> mTexels;
};

}  // namespace lk
