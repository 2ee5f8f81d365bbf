/*
 * Works out angles, nearest points, crossings and containment on the plane, and beside them eases
 * numbers and converts colours. A table of sines, filled when first needed, is all that outlives a
 * call. Much of the geometry rests on one cross product, whose sign tells the side.
 */
#include <bit>
#include <stdexcept>

#include "foundation/helpers/vessa_helper.h"

namespace lk::VessaHelper {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Neither vector need be normalised, since both products carry the same lengths. Opposite
// directions give -180, as only a positive cross product keeps the plus.
float CalcIncludedAngle(Vec2 from, Vec2 to) {
    const float angle = glm::degrees(std::atan2(std::abs(Cross(from, to)), glm::dot(from, to)));
    return Cross(from, to) > 0 ? angle : -angle;
}

float CalcIncludedAngle(Vec3 from, Vec3 to) { return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z)); }

ClosestPoint ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point) {
    const Vec2 line = linePt2 - linePt1;
    const float along = glm::dot(point - linePt1, line), whole = glm::dot(line, line);
    // When the ends coincide both numbers are zero, so the first test fails and the division by
    // `whole` is never reached.
    const bool isWithin = along > 0 && along <= whole;
    const Vec2 closest = isWithin ? linePt1 + line * (along / whole) : along > 0 ? linePt2 : linePt1;
    return {closest, glm::distance(point, closest), isWithin};
}

float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end) { return Cross(start - p, end - p); }

Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    // The quotient is the share of the way from p1 to p2: for (0,0), (2,0), (1,-1), (1,1) it is 2
    // / 4, which gives (1,0).
    return p1 + (p2 - p1) * (Cross(p3 - p1, p4 - p3) / Cross(p2 - p1, p4 - p3));
}

bool IsPointInPoly(Vec2 test, std::span<const Vec2> polygon) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // An end level with the point counts as not above it, so an outline passing through a
        // corner there is counted once, and level edges never reach the division.
        const bool crosses = (a.y > test.y) != (b.y > test.y);
        if (crosses && test.x > a.x + (a.y - test.y) * (b.x - a.x) / (a.y - b.y)) inside = !inside;
    }
    return inside;
}

std::vector<Vec2> OptimizePolygon(std::vector<Vec2> points, float optimization) {
    if (points.empty()) throw std::out_of_range("A polygon needs points");
    size_t at = 0;
    do {
        const size_t middle = (at + 1) % points.size();
        if (std::abs(IsPointOnLine(points[middle], points[at], points[(at + 2) % points.size()])) >= optimization) {
            at = middle;
        } else if (middle != 0) {
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(middle));
        } else {
            // The first point goes, and the last takes its place.
            points.front() = points.back();
            if (at > 0) points.pop_back();
            break;
        }
    } while (at != 0);
    return points;
}

float Clamp(float value, float min, float max, float bufferFactor, float damping) {
    constexpr float kSlack = 0.001f;
    const float clamped = std::min(std::max(value, min), max), over = std::abs(value - clamped);
    if (over <= kSlack) return clamped;
    const float range = std::abs(max - min);
    // The sine flattens towards the full stretch, reached at `damping` ranges beyond the limit.
    // For 150 in 0 to 100, with factor 0.1 and damping 1, it is 10 * sin(45°), so the answer is
    // about 107.07.
    const float stretch = bufferFactor * range * std::sin(std::min(1.0f, over / range / damping) * kPi / 2);
    return clamped + std::copysign(stretch, value - clamped);
}

float HighPerformanceSin(float angle) {
    static const auto kSines = [] {
        std::array<float, 360> sines;
        for (int k = 0; k < 360; ++k)
            sines[k] = static_cast<float>(std::round(std::sin(glm::radians(k * 1.0)) * 1e5) / 1e5);
        return sines;
    }();
    const int degrees = static_cast<int>(std::fmod(angle, 360.0f));
    // The fraction is cut towards zero and sine is odd, so -30.7 reads entry 30 and gives -0.5.
    return degrees >= 0 ? kSines.at(degrees) : -kSines.at(-degrees);
}

float Sqrt(float number) {
    if (number == 0) return 0;
    // Shifting the bits halves the exponent and the subtraction negates it, a rough reciprocal
    // root. One Newton step then refines it, and the factor `number` turns it into the root.
    const float guess = std::bit_cast<float>(0x5F375A86u - (std::bit_cast<std::uint32_t>(number) >> 1));
    return number * guess * (1.5f - 0.5f * number * guess * guess);
}

Color Hue2RGB(int hue, float alpha) {
    const int degrees = std::abs(hue % 360);
    const float up = static_cast<float>(degrees % 60) / 60, down = 1 - up;
    const Color sectors[] = {{1, up, 0}, {down, 1, 0}, {0, 1, up}, {0, down, 1}, {up, 0, 1}, {1, 0, down}};
    return sectors[degrees / 60].WithAlpha(alpha);
}

float RGB2Hue(Color color) {
    const auto [r, g, b, a] = color;
    const float max = std::max({r, g, b}), spread = max - std::min({r, g, b});
    if (spread == 0) return 0;
    // The red sector straddles 0, so a negative result is moved up a turn: (1, 0, 0.5) gives -30 +
    // 360 = 330.
    if (r == max) return (g - b) * 60 / spread + (g < b ? 360 : 0);
    return g == max ? (b - r) * 60 / spread + 120 : (r - g) * 60 / spread + 240;
}

}  // namespace lk::VessaHelper
