/*
 * Turns rows of straight-alpha pixels into premultiplied texels for all mipmap levels in one pass.
 * Each row is added to the first level's sums, by way of Resampling if the shrink is not a power
 * of two. When a level has enough rows, it averages them, writes the result and hands it to the
 * next level. Rows must come from the top, while each level writes towards device row 0. Results
 * go to mImages if that is filled, otherwise to the bound texture, whose storage must exist
 * already.
 */
#include "engine/render/device/row_uploader.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/device/gl.h"

namespace lk {

namespace {

constexpr size_t kChannels = 4;
constexpr int kRowsAStrip = 32;

// One pixel's channels, which the compiler keeps in one register.
using Bytes = std::uint8_t __attribute__((ext_vector_type(kChannels), aligned(1), may_alias));
using Words = std::uint16_t __attribute__((ext_vector_type(kChannels), aligned(2), may_alias));

// Sixteen bits are enough: 255 * 255 + 127 is 65152. A channel of 200 at an alpha of 128 gives
// 25727 / 255, which is 100. Alpha is put back afterwards, as it was multiplied by itself.
Words Premultiplied(Bytes straight) {
    const auto wide = __builtin_convertvector(straight, Words);
    if (straight.a == 255) return wide;
    Words product = (wide * wide.aaaa + 127) / 255;
    product.a = wide.a;
    return product;
}

bool IsPowerOfTwo(float shrink) { return shrink == std::exp2(std::round(std::log2(shrink))); }

}  // namespace

glm::ivec2 RowUploader::SizeFor(glm::ivec2 pictureSize, float shrink) {
    // The shrink has to be at least 1, or the int that divides here would be 0. Remainders are
    // dropped: 1001 pixels shrunk twice give 500 texels.
    if (IsPowerOfTwo(shrink)) return pictureSize / static_cast<int>(shrink);
    // A little is allowed for rounding, so that a picture of 1350 pixels shrunk 1.5 times keeps 900 texels.
    return glm::max(glm::ivec2(glm::floor(glm::vec2(pictureSize) / shrink + 1e-3f)), glm::ivec2(1));
}

RowUploader::RowUploader(glm::ivec2 pictureSize, float shrink, int levels, int firstRow) {
    glm::ivec2 input = pictureSize, factor(static_cast<int>(shrink));
    if (!IsPowerOfTwo(shrink)) {
        input = SizeFor(pictureSize, shrink);
        mResampling.emplace(pictureSize, input, shrink);
        // Resampled rows already have the first level's size, so that level takes them one to one.
        factor = glm::ivec2(1);
    }
    for (int level = 0; level < levels; ++level) {
        // With a shrink of 1, a picture of 8 by 2 gives levels of 8 by 2, 4 by 1 and 2 by 1; the
        // last halves its columns only.
        const glm::ivec2 size = input / factor;
        mLevels.push_back({
            .shrink = factor,
            .deviceRow = size.y - 1 - (level == 0 ? firstRow / factor.y : 0),
            .sums = std::vector<std::uint16_t>(input.x * kChannels),
            .texels = std::vector<std::uint8_t>(size.x * kChannels),
        });
        // A side of one texel stays one texel.
        factor = glm::ivec2(1) + glm::ivec2(glm::greaterThan(size, glm::ivec2(1)));
        input = size;
    }
}

RowUploader RowUploader::IntoMemory(glm::ivec2 pictureSize, float shrink, int levels) {
    RowUploader uploader(pictureSize, shrink, levels);
    for (const Level& level : uploader.mLevels) {
        // Before any row is added, deviceRow is the level's last row, so one more is its height.
        const glm::ivec2 size(static_cast<int>(level.texels.size() / kChannels), level.deviceRow + 1);
        uploader.mImages.push_back({size, std::vector<std::uint8_t>(level.texels.size() * size.y)});
    }
    return uploader;
}

// To be called after the last row: with mImages empty, Add would send any further rows to the
// bound texture.
std::vector<RowUploader::Image> RowUploader::TakeLevels() { return std::exchange(mImages, {}); }

void RowUploader::Send(const std::vector<Image>& levels) {
    for (size_t level = 0; level < levels.size(); ++level) {
        const Image& image = levels[level];
        const size_t stride = image.texels.size() / image.size.y;
        // A software renderer copies what it is given before it lays it out, so it is given a strip at a time.
        for (int row = 0; row < image.size.y; row += kRowsAStrip) {
            glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, row, image.size.x,
                            std::min(kRowsAStrip, image.size.y - row), GL_RGBA, GL_UNSIGNED_BYTE,
                            &image.texels[row * stride]);
        }
    }
}

void RowUploader::Add(const std::uint8_t* pixels) {
    if (!mResampling) return Add(0, pixels);
    if (const std::uint8_t* texels = mResampling->Add(pixels)) Add(0, texels);
}

void RowUploader::Add(size_t index, const std::uint8_t* pixels) {
    Level& level = mLevels[index];
    // The level is full; rows left over at the bottom of the picture end here.
    if (level.deviceRow < 0) return;
    auto* const sums = reinterpret_cast<Words*>(level.sums.data());
    const auto* const input = reinterpret_cast<const Bytes*>(pixels);
    const size_t count = level.sums.size() / kChannels;
    // Only the picture's own pixels still need premultiplying. Resampled rows and those of the
    // level before have it done.
    if (index == 0 && !mResampling) {
        for (size_t x = 0; x < count; ++x) sums[x] += Premultiplied(input[x]);
    } else {
        for (size_t x = 0; x < count; ++x) sums[x] += __builtin_convertvector(input[x], Words);
    }
    if (++level.rowsAdded % level.shrink.y != 0) return;

    const int columns = level.shrink.x, width = static_cast<int>(level.texels.size() / kChannels);
    const auto area = static_cast<std::uint16_t>(level.shrink.x * level.shrink.y);
    // The area is always a power of two, so a shift divides: 10, 11, 12 and 14 make 47, and (47 +
    // 2) >> 2 is 12, the rounded mean. Sixteen bits hold the sum for a shrink of up to 16, where
    // it reaches 256 * 255 + 128 = 65408.
    const Words half = area / 2, bits = std::countr_zero(area);
    auto* const texels = reinterpret_cast<Bytes*>(level.texels.data());
    for (int x = 0; x < width; ++x) {
        Words sum = half;
        for (int column = 0; column < columns; ++column) sum += sums[x * columns + column];
        texels[x] = __builtin_convertvector(sum >> bits, Bytes);
    }
    if (mImages.empty()) {
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), 0, level.deviceRow, width, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, texels);
    } else {
        std::ranges::copy(level.texels, mImages[index].texels.begin() + level.deviceRow * level.texels.size());
    }
    --level.deviceRow;
    std::ranges::fill(level.sums, 0);
    // The next level reads these texels before this one overwrites them with its next row.
    if (index + 1 < mLevels.size()) Add(index + 1, level.texels.data());
}

RowUploader::Resampling::Resampling(glm::ivec2 pictureSize, glm::ivec2 size, float shrink)
    : mColumns(SharesOf(pictureSize.x, size.x, shrink)),
      mRows(SharesOf(pictureSize.y, size.y, shrink)),
      mArea(shrink * shrink),
      mThisRow(size.x),
      mNextRow(size.x),
      mTexels(size.x * kChannels) {}

// Shrunk 1.5 times, pixel 0 lies wholly in texel 0, pixel 1 half in texel 0 and half in texel 1,
// and pixel 2 wholly in texel 1.
std::vector<RowUploader::Resampling::Share> RowUploader::Resampling::SharesOf(int pixels, int texels, float shrink) {
    std::vector<Share> shares;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const int texel = static_cast<int>(static_cast<double>(pixel) / shrink);
        // What lies beyond the last texel is dropped.
        if (texel >= texels) break;
        const double end = static_cast<double>(texel + 1) * shrink;
        const auto part = static_cast<float>(std::min(1.0, end - pixel));
        // The last texel has no next one, so its rest is 0, which keeps Add from writing past the
        // end of the row.
        shares.push_back({texel, part, texel + 1 < texels ? 1 - part : 0});
    }
    return shares;
}

// Spreads each pixel over up to four texels, weighted by its shares of column and row. The pointer
// returned is to mTexels, which the next finished row overwrites.
const std::uint8_t* RowUploader::Resampling::Add(const std::uint8_t* pixels) {
    if (mRowsAdded >= static_cast<int>(mRows.size())) return nullptr;
    const Share row = mRows[mRowsAdded++];
    const auto* const input = reinterpret_cast<const Bytes*>(pixels);
    for (size_t x = 0; x < mColumns.size(); ++x) {
        const Share column = mColumns[x];
        const Floats value = __builtin_convertvector(Premultiplied(input[x]), Floats);
        const Floats inThis = value * column.part;
        mThisRow[column.texel] += inThis * row.part;
        mNextRow[column.texel] += inThis * row.rest;
        if (column.rest > 0) {
            const Floats inNext = value * column.rest;
            mThisRow[column.texel + 1] += inNext * row.part;
            mNextRow[column.texel + 1] += inNext * row.rest;
        }
    }
    // The row is done when this pixel reaches past its end, or when no pixel of the picture is left for it.
    const bool done =
        row.part < 1 || mRowsAdded == static_cast<int>(mRows.size()) || mRows[mRowsAdded].texel != row.texel;
    if (!done) return nullptr;
    auto* const texels = reinterpret_cast<Bytes*>(mTexels.data());
    for (size_t x = 0; x < mThisRow.size(); ++x) {
        // Adding 0.5 rounds, as the conversion to bytes cuts off the fraction; the cap absorbs
        // what float sums may gather above 255.
        const Floats mean = __builtin_elementwise_min(mThisRow[x] / mArea + 0.5f, Floats(255));
        texels[x] = __builtin_convertvector(mean, Bytes);
    }
    // mNextRow already holds what the cut row of pixels left for it, so it becomes the current row
    // and the old one is cleared to follow.
    std::swap(mThisRow, mNextRow);
    std::ranges::fill(mNextRow, Floats(0));
    return mTexels.data();
}

}  // namespace lk
