/*
 * Stores a picture's density in its PNG bytes and reads the picture back a row at a time.
 * WithDensity splices the chunk in at a fixed place, and DensityOf looks only there, without
 * parsing the rest. ReadRows pulls the bytes through Reader, which turns libpng's errors into
 * std::runtime_error.
 */
#include "engine/render/baked_png.h"

#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace lk::BakedPng {

namespace {

// The density is a "pHYs" chunk right after the header: its length, its name, the pixels across and down for so many
// points, a zero for "no physical unit", and its checksum.
constexpr size_t kChunkAt = 33, kNumberSize = 4;
// The length is given because the text begins with zeros, at which a plain C string would end.
constexpr std::string_view kChunkStart{"\0\0\0\x09pHYs", 8};
constexpr float kPoints = 100;

std::string BigEndian(std::uint32_t number) {
    std::array<png_byte, kNumberSize> bytes;
    png_save_uint_32(bytes.data(), number);
    return {bytes.begin(), bytes.end()};
}

const png_byte* DataOf(std::string_view bytes) { return reinterpret_cast<const png_byte*>(bytes.data()); }

// libpng keeps a pointer to this object, so it must stay where it was built. `unread` only views
// the bytes, which must outlive it.
struct Reader {
    explicit Reader(std::string_view bytes) : unread(bytes) {
        png_set_read_fn(png, this, [](png_structp png, png_bytep out, size_t count) {
            std::string_view& unread = static_cast<Reader*>(png_get_io_ptr(png))->unread;
            if (count > unread.size()) png_error(png, "cut short");
            std::memcpy(out, unread.data(), count);
            unread.remove_prefix(count);
        });
        // The chunks' own checksums cover the same bytes, at a tenth of the cost.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    std::string_view unread;
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp, const char* what) { throw std::runtime_error(what); }, nullptr);
    png_infop info = png_create_info_struct(png);
};

}  // namespace

std::string WithDensity(std::string png, float density) {
    // Kept to hundredths: 1.333 is stored as 133 and read back as 1.33.
    const std::string pixels = BigEndian(static_cast<std::uint32_t>(std::lround(density * kPoints)));
    const std::string chunk = std::string(kChunkStart) + pixels + pixels + '\0';
    // The checksum covers the name and the data but not the length, hence the skipped first
    // number.
    const auto checksum = crc32_z(0, DataOf(chunk) + kNumberSize, chunk.size() - kNumberSize);
    return png.insert(kChunkAt, chunk + BigEndian(static_cast<std::uint32_t>(checksum)));
}

std::optional<float> DensityOf(std::string_view png) {
    constexpr size_t kPixelsAt = kChunkAt + kChunkStart.size(), kUnitAt = kPixelsAt + 2 * kNumberSize;
    // The size is tested first, since substr throws when it starts past the end. The unit sits at
    // 49, so 50 bytes are the least.
    if (png.size() <= kUnitAt || !png.substr(kChunkAt).starts_with(kChunkStart) || png[kUnitAt] != 0)
        return std::nullopt;
    return static_cast<float>(png_get_uint_32(DataOf(png) + kPixelsAt)) / kPoints;
}

void ReadRows(std::string_view png, int width, int height, const std::function<void(const std::uint8_t*)>& take) {
    Reader reader(png);
    png_read_info(reader.png, reader.info);
    std::vector<std::uint8_t> row(static_cast<size_t>(width) * 4);
    // png_read_row fills a whole row of the picture's own size, so that must match `row` before
    // decoding starts. An interlaced picture would need several passes.
    if (png_get_color_type(reader.png, reader.info) != PNG_COLOR_TYPE_RGBA ||
        png_get_interlace_type(reader.png, reader.info) != PNG_INTERLACE_NONE ||
        png_get_rowbytes(reader.png, reader.info) != row.size() ||
        png_get_image_height(reader.png, reader.info) != static_cast<png_uint_32>(height)) {
        throw std::runtime_error("not as it was baked");
    }
    for (int y = 0; y < height; ++y) {
        png_read_row(reader.png, row.data(), nullptr);
        // The next row overwrites this one, so `take` must copy what it wants to keep.
        take(row.data());
    }
}

}  // namespace lk::BakedPng
