#include "engine/render/device/row_uploader.h"

#include <algorithm>
#include <bit>

#include "engine/render/device/gl.h"

namespace lk {

namespace {

constexpr size_t kChannels = 4;
constexpr int kRowsAStrip = 32;

// One pixel's channels, which the compiler keeps in one register.
using Bytes = std::uint8_t __attribute__((ext_vector_type(kChannels), aligned(1), may_alias));
using Words = std::uint16_t __attribute__((ext_vector_type(kChannels), aligned(2), may_alias));

Words Premultiplied(Bytes straight) {
    const auto wide = __builtin_convertvector(straight, Words);
    if (straight.a == 255) return wide;
    Words product = (wide * wide.aaaa + 127) / 255;
    product.a = wide.a;
    return product;
}

}  // namespace

RowUploader::RowUploader(glm::ivec2 pictureSize, int shrink, int levels, int firstRow) {
    glm::ivec2 input = pictureSize, factor(shrink);
    for (int level = 0; level < levels; ++level) {
        const glm::ivec2 size = input / factor;
        mLevels.push_back({
            .shrink = factor,
            .deviceRow = size.y - 1 - (level == 0 ? firstRow / shrink : 0),
            .sums = std::vector<std::uint16_t>(input.x * kChannels),
            .texels = std::vector<std::uint8_t>(size.x * kChannels),
        });
        // A side of one texel stays one texel.
        factor = glm::ivec2(1) + glm::ivec2(glm::greaterThan(size, glm::ivec2(1)));
        input = size;
    }
}

RowUploader RowUploader::IntoMemory(glm::ivec2 pictureSize, int shrink, int levels) {
    RowUploader uploader(pictureSize, shrink, levels);
    for (const Level& level : uploader.mLevels) {
        const glm::ivec2 size(static_cast<int>(level.texels.size() / kChannels), level.deviceRow + 1);
        uploader.mImages.push_back({size, std::vector<std::uint8_t>(level.texels.size() * size.y)});
    }
    return uploader;
}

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

void RowUploader::Add(const std::uint8_t* pixels) { Add(0, pixels); }

void RowUploader::Add(size_t index, const std::uint8_t* pixels) {
    Level& level = mLevels[index];
    if (level.deviceRow < 0) return;
    auto* const sums = reinterpret_cast<Words*>(level.sums.data());
    const auto* const input = reinterpret_cast<const Bytes*>(pixels);
    const size_t count = level.sums.size() / kChannels;
    if (index == 0) {
        for (size_t x = 0; x < count; ++x) sums[x] += Premultiplied(input[x]);
    } else {
        for (size_t x = 0; x < count; ++x) sums[x] += __builtin_convertvector(input[x], Words);
    }
    if (++level.rowsAdded % level.shrink.y != 0) return;

    const int columns = level.shrink.x, width = static_cast<int>(level.texels.size() / kChannels);
    const auto area = static_cast<std::uint16_t>(level.shrink.x * level.shrink.y);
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
    if (index + 1 < mLevels.size()) Add(index + 1, level.texels.data());
}

}  // namespace lk
