/*
 * Reads, writes and edits pictures in memory as rows of RGBA bytes without padding, the first row
 * first. Offset defines that layout, and decoding, filling and pasting all rely on it.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include <png.h>
#include <stb_image.h>

#include "engine/render/texture.h"

namespace lk {

namespace {

constexpr int kChannels = 4;

// Widened before multiplying, so large pictures do not overflow an int. With x at 0 and y at the
// height it gives the size of the whole buffer.
size_t Offset(const Pixels& pixels, int x, int y) { return (static_cast<size_t>(y) * pixels.width + x) * kChannels; }

const stbi_uc* DataOf(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

}  // namespace

std::optional<glm::ivec2> Pixels::Measure(std::string_view bytes) {
    constexpr int kLargestSide = 8192;
    // The signatures limit input to PNG and JPEG, though the library reads more formats.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    glm::ivec2 size;
    if (!stbi_info_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &size.x, &size.y, nullptr))
        return std::nullopt;
    return std::max(size.x, size.y) <= kLargestSide ? std::optional(size) : std::nullopt;
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    // Measure reads only the header, so a picture with a side over 8192 is refused before memory
    // is taken for its texels.
    if (!Measure(bytes)) return std::nullopt;
    Pixels pixels;
    // The last argument makes the library deliver four channels whatever the file has, as Offset
    // expects.
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(DataOf(bytes), static_cast<int>(bytes.size()), &pixels.width, &pixels.height, nullptr,
                              kChannels),
        stbi_image_free);
    if (!data) return std::nullopt;
    pixels.rgba.assign(data.get(), data.get() + Offset(pixels, 0, pixels.height));
    return pixels;
}

Pixels Pixels::Filled(int width, int height, Color color) {
    const std::array texel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    Pixels pixels{width, height};
    pixels.rgba.resize(Offset(pixels, 0, height));
    for (size_t i = 0; i < pixels.rgba.size(); i += kChannels) std::ranges::copy(texel, &pixels.rgba[i]);
    return pixels;
}

std::string Pixels::EncodePng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the write call then sets `size` to the bytes really used, and
    // the string is cut to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

Color Pixels::At(int x, int y) const {
    const auto channel = [&](int index) { return static_cast<float>(rgba.at(Offset(*this, x, y) + index)) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Overwrites without blending and clips to both pictures. A part 4 wide pasted at x = -1 into a
// width of 10 has `left` 0 and `right` 3, so 3 texels are copied from its column 1. Without
// overlap `left < right` fails, which keeps the count from going negative.
void Pixels::Paste(int x, int y, const Pixels& part) {
    const int left = std::max(x, 0), right = std::min(x + part.width, width);
    for (int row = std::max(y, 0); row < std::min(y + part.height, height) && left < right; ++row) {
        std::copy_n(&part.rgba[Offset(part, left - x, row - y)], (right - left) * kChannels,
                    &rgba[Offset(*this, left, row)]);
    }
}

Pixels Pixels::Crop(int x, int y, int cropWidth, int cropHeight) const {
    Pixels part = Filled(cropWidth, cropHeight, {0, 0, 0, 0});
    // Pasting the whole picture at the negated corner moves (x, y) to (0, 0); whatever lies
    // outside the source stays transparent.
    part.Paste(-x, -y, *this);
    return part;
}

}  // namespace lk
