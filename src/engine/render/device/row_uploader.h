// Sends a picture to the bound texture a row at a time, from the top, shrinks it on the way and makes its mipmaps. Or
// keeps the levels in memory instead, on any thread, for the device to take them whole later.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// The device holds the bottom row first, and premultiplied, so that filtering leaves no fringes. Making the mipmaps
// here spares a software renderer the draw calls, and the shaders that it would compile for them on every launch.
class RowUploader {
public:
    // Each texel of the first level is the mean of the `shrink` by `shrink` pixels that it covers, and each further
    // level halves the one before it, as the device sizes them. A shrink that is not a power of two weighs the pixels
    // that a texel's edge cuts by how much of them it covers. Pixels left over are dropped. `firstRow` is for a part
    // of a texture without mipmaps.
    RowUploader(glm::ivec2 pictureSize, float shrink, int levels = 1, int firstRow = 0);
    // The first level's size.
    static glm::ivec2 SizeFor(glm::ivec2 pictureSize, float shrink);

    // The levels as the device holds them, the bottom row first, largest first.
    struct Image {
        glm::ivec2 size;
        std::vector<std::uint8_t> texels;
    };
    // Keeps a whole picture's levels in memory, and touches no device.
    static RowUploader IntoMemory(glm::ivec2 pictureSize, float shrink, int levels);
    std::vector<Image> TakeLevels();
    // To the bound texture.
    static void Send(const std::vector<Image>& levels);

    // Straight-alpha RGBA.
    void Add(const std::uint8_t* pixels);

private:
    // One level of the texture, made of the rows of the picture or of the level before it.
    struct Level {
        // How many columns and rows of the input make a texel: 1 or 2 beyond the first level.
        glm::ivec2 shrink;
        int rowsAdded = 0;
        int deviceRow;
        // Of each column of the input, over the rows that make up the next row of texels.
        std::vector<std::uint16_t> sums;
        std::vector<std::uint8_t> texels;
    };

    // Makes the first level's rows out of the picture's for a shrink that is not a power of two; they come out
    // premultiplied.
    class Resampling {
    public:
        Resampling(glm::ivec2 pictureSize, glm::ivec2 size, float shrink);
        // The next row of the first level, once this row completes it; otherwise null.
        const std::uint8_t* Add(const std::uint8_t* pixels);

    private:
        // Of each column or row of the picture: the texel that it starts in, how much of it lies in that one, and how
        // much in the next.
        struct Share {
            int texel;
            float part, rest;
        };
        static std::vector<Share> SharesOf(int pixels, int texels, float shrink);

        std::vector<Share> mColumns, mRows;
        int mRowsAdded = 0;
        float mArea;
        // The sums of the texels of the row being made and of the one after it, premultiplied.
        using Floats = float __attribute__((ext_vector_type(4)));
        std::vector<Floats> mThisRow, mNextRow;
        std::vector<std::uint8_t> mTexels;
    };

    void Add(size_t level, const std::uint8_t* pixels);

    std::optional<Resampling> mResampling;
    std::vector<Level> mLevels;
    // Empty unless it works in memory.
    std::vector<Image> mImages;
};

}  // namespace lk
