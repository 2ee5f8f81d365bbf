/*
 * Rectangles, colours, rotations and noise on top of glm, with angles in degrees on the outside.
 * Normalized turns a near-zero vector into exactly zero, which lets LookRotation and
 * RotationBetween test for a missing direction by plain comparison.
 */
#include "engine/core/math.h"

#include <charconv>

#include <glm/gtc/noise.hpp>

#include "engine/core/strings.h"

namespace lk {

namespace {

// Compared with a squared length, so vectors shorter than about 1e-6 count as zero.
constexpr float kTiny = 1e-12f;

std::string_view NamedColor(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"white", "#fff"},     {"black", "#000"},    {"red", "#f00"},     {"green", "#008000"}, {"lime", "#0f0"},
        {"blue", "#00f"},      {"yellow", "#ff0"},   {"cyan", "#0ff"},    {"magenta", "#f0f"},  {"orange", "#ffa500"},
        {"purple", "#800080"}, {"brown", "#a52a2a"}, {"grey", "#808080"}, {"gray", "#808080"},
    };
    for (const auto& [known, hex] : kNamed) {
        if (known == name) return hex;
    }
    return {};
}

}  // namespace

bool Rect::Overlaps(const Rect& other) const {
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Without the outer max, Between would turn a gap into a real rectangle. Spans 0 to 2 and 5 to
    // 8 give x 5 and width 0.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Between(Vec2 a, Vec2 b) {
    const Vec2 min = glm::min(a, b), size = glm::abs(b - a);
    return {min.x, min.y, size.x, size.y};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) text = NamedColor(Strings::ToLower(text));
    // Counts the '#'. An unknown name arrives here empty and is refused, too.
    if (text.size() != 4 && text.size() != 5 && text.size() != 7 && text.size() != 9) return std::nullopt;
    text.remove_prefix(1);

    const size_t digits = text.size() <= 4 ? 1 : 2;
    Vec4 channels(1);
    for (int i = 0; !text.empty(); ++i, text.remove_prefix(digits)) {
        unsigned value = 0;
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits)
            return std::nullopt;
        // A single digit stands for itself doubled: 8 gives 8/15, the same as 88 gives with
        // 136/255. Alpha stays 1 when it is left out.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Euler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    // The rightmost factor applies first: z, then x, then y. EulerAngles relies on this order.
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) * glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the sine just past 1, where asin gives NaN.
    const double sinPitch = std::clamp(-m[2][1], -1.0, 1.0);
    // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the whole
    // turn and roll is 0.
    const bool upright = std::abs(sinPitch) < 0.9999999;
    const glm::dvec3 radians(std::asin(sinPitch),
                             upright ? std::atan2(m[2][0], m[2][2]) : std::atan2(-m[0][2], m[0][0]),
                             upright ? std::atan2(m[0][1], m[1][1]) : 0.0);
    Vec3 degrees(glm::degrees(radians));
    // Brings -30 to 330, but a rounding error such as -0.00005 to 0 rather than to nearly 360.
    for (int i = 0; i < 3; ++i) degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(degrees[i], 0.0f);
    return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward), x = Normalized(glm::cross(up, z));
    // No sideways axis exists when up is zero or parallel to forward, so the shortest turn from +z
    // is used.
    if (x == Vec3(0)) return RotationBetween({0, 0, 1}, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    return a == Vec3(0) || b == Vec3(0) ? Quat(1, 0, 0, 0) : Quat(a, b);
}

Vec3 Normalized(Vec3 v) { return glm::dot(v, v) > kTiny ? glm::normalize(v) : Vec3(0); }

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = glm::mod(to - from, 360.0f);
    return delta > 180 ? delta - 360 : delta;
}

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f); }

}  // namespace lk
