/*
 * Turns closed outlines into a picture whose alpha tells how far each pixel centre lies from the
 * nearest edge. Each segment lowers the squared distances around it and marks where it crosses the
 * pixel rows; a sweep along each row then sums the marks to tell inside from outside. Segments may
 * come in any order, since neither minima nor sums depend on it.
 */
#include "engine/text/distance_field.h"

namespace lk {

namespace {

struct Sample {
    float squaredDistance;
    // The change of the winding number from the sample on the left.
    int crossings = 0;
};

// The first pixel whose centre is at or past a coordinate.
int PixelFrom(float coordinate, int limit) {
    return std::clamp(static_cast<int>(std::ceil(coordinate - 0.5f)), 0, limit);
}

void Measure(const Segment& segment, std::span<Sample> samples, int width, int height, float spread) {
    const Vec2 along = segment.to - segment.from;
    // The lower bound keeps a segment of no length from dividing by zero; its nearest point is
    // then its start.
    const Vec2 perLength = along / std::max(glm::dot(along, along), 1e-12f);
    const Vec2 min = glm::min(segment.from, segment.to), max = glm::max(segment.from, segment.to);

    const int left = PixelFrom(min.x - spread, width), right = PixelFrom(max.x + spread, width);
    for (int y = PixelFrom(min.y - spread, height), top = PixelFrom(max.y + spread, height); y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f - segment.from;
            const Vec2 gap = point - along * Clamp01(glm::dot(point, perLength));
            float& nearest = samples[y * width + x].squaredDistance;
            nearest = std::min(nearest, glm::dot(gap, gap));
        }
    }
    // The upper end is left out, so an edge running on through a corner counts once there. A level
    // segment covers no row, so along.y is never zero below.
    for (int y = PixelFrom(min.y, height); y < PixelFrom(max.y, height); ++y) {
        const float x = segment.from.x + (static_cast<float>(y) + 0.5f - segment.from.y) / along.y * along.x;
        samples[y * width + PixelFrom(x, width - 1)].crossings += along.y > 0 ? 1 : -1;
    }
}

}  // namespace

Pixels MakeDistanceField(std::span<const Segment> outline, int width, int height, float spread) {
    // Starting at the squared spread caps every distance, which keeps alpha within 0 to 255: with
    // a spread of 4, 2 pixels inside gives 127.5 * 1.5, rounded to 191.
    std::vector<Sample> samples(width * height, {spread * spread});
    for (const Segment& segment : outline) Measure(segment, samples, width, height, spread);

    Pixels pixels = Pixels::Filled(width, height, {});
    for (int y = 0; y < height; ++y) {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            const Sample& sample = samples[y * width + x];
            winding += sample.crossings;
            const float inward = std::sqrt(sample.squaredDistance) * (winding != 0 ? 1 : -1);
            pixels.rgba[((height - 1 - y) * width + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(127.5f * (1 + inward / spread)));
        }
    }
    return pixels;
}

}  // namespace lk
