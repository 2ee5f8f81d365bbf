#include "engine/render/device/row_uploader.h"

#include <bit>

#include "engine/render/device/gl.h"

namespace lk {

namespace {

constexpr size_t kChannels = 4;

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

RowUploader::RowUploader(glm::ivec2 pictureSize, int shrink, int firstRow)
    : mShrink(shrink),
      mDeviceRow(pictureSize.y / shrink - 1 - firstRow / shrink),
      mSums(pictureSize.x * kChannels),
      mTexels(pictureSize.x / shrink * kChannels) {}

void RowUploader::Add(const std::uint8_t* pixels) {
    if (mDeviceRow < 0) return;
    auto* const sums = reinterpret_cast<Words*>(mSums.data());
    for (size_t x = 0, count = mSums.size() / kChannels; x < count; ++x)
        sums[x] += Premultiplied(reinterpret_cast<const Bytes*>(pixels)[x]);
    if (++mRowsAdded % mShrink != 0) return;

    const int shrink = mShrink, width = static_cast<int>(mTexels.size() / kChannels);
    const auto area = static_cast<std::uint16_t>(shrink * shrink);
    const Words half = area / 2, bits = std::countr_zero(area);
    auto* const texels = reinterpret_cast<Bytes*>(mTexels.data());
    for (int x = 0; x < width; ++x) {
        Words sum = half;
        for (int column = 0; column < shrink; ++column) sum += sums[x * shrink + column];
        texels[x] = __builtin_convertvector(sum >> bits, Bytes);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, mDeviceRow--, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    std::ranges::fill(mSums, 0);
}

}  // namespace lk
