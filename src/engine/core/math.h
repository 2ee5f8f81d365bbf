// Vectors, rotations, rectangles and colours. The world has x to the right, y up and z away from the viewer.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace lk {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

// An axis-aligned rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;

    static Rect Between(Vec2 a, Vec2 b);
};

// A colour as seen on the screen (sRGB), with straight alpha. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Vec4 AsVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;

    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" and the basic HTML colour names.
    static std::optional<Color> Parse(std::string_view text);
};

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// A rotation as the four numbers x, y, z, w, the form in which animation tracks and tweens carry it.
inline Vec4 AsVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat AsQuat(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
// A share from 0 to 1 as the nearest of 0 to 255.
inline std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255)); }

// Not clamped, so that eases can overshoot.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(Color a, Color b, float t);

// Angles are in degrees and are applied about z, then x, then y. EulerAngles answers each in [0, 360).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
Vec3 EulerAngles(Quat rotation);

// The rotation that turns +z to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat RotationBetween(Vec3 from, Vec3 to);

// Zero for a zero vector.
Vec3 Normalized(Vec3 v);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace lk
