// The pictures that the baker writes: PNGs of 8-bit RGBA that state their density, which is how many of their pixels
// stand for one point of the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lk::BakedPng {

// `png` is from Pixels::EncodePng.
std::string WithDensity(std::string png, float density);
// None for a picture that WithDensity has not made.
std::optional<float> DensityOf(std::string_view png);

// Decodes from the top row down, and never holds more than a row. Throws std::runtime_error when the picture is
// damaged or has another size.
void ReadRows(std::string_view png, int width, int height, const std::function<void(const std::uint8_t* rgba)>& take);

}  // namespace lk::BakedPng
