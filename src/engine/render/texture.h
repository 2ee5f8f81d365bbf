// Pictures in memory and on the graphics device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/resource/resources.h"

namespace lk {

// Straight-alpha RGBA, the top row first.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // PNG or JPEG; none for anything else, and for pictures larger than a texture can be.
    static std::optional<Pixels> Decode(std::string_view bytes);
    std::string EncodePng() const;
};

// Its pixels are decoded and sent to the device when it is first drawn, so logic alone never pays for them.
// Texture coordinates count from the lower left.
class Texture {
public:
    static constexpr std::string_view kExtension = ".png";
    static Asset<Texture> Decode(const AssetFile& file);
    static Asset<Texture> FromPixels(Pixels pixels, std::string name = "");
    static Asset<Texture> White();

    std::string name;

    int InstanceId() const;
    int Width() const;
    int Height() const;

    // Replaces a part, as for a glyph atlas or a video; (x, y) counts from the top left, as Pixels do.
    void Update(int x, int y, const Pixels& pixels);
    Pixels ReadPixels() const;
};

}  // namespace lk
