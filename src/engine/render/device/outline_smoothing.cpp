#include "engine/render/device/outline_smoothing.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/device/gl.h"
#include "engine/render/device/painter.h"
#include "engine/render/quads.h"

namespace lk {

namespace {

// Beside an outline, a pixel becomes the mean of two points a little way along the edge that runs through it.
constexpr const char* kSource = R"(
uniform sampler2D uPicture;
uniform vec2 _Pixel;

vec4 At(vec2 offset) { return textureLod(uPicture, (gl_FragCoord.xy + offset) * _Pixel, 0.0); }

vec4 Surface() {
    const vec3 kBrightness = vec3(0.3, 0.59, 0.11);
    vec3 color = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb;
    vec4 lowerLeft = At(vec2(-0.5)), upperRight = At(vec2(0.5));
    if (lowerLeft.a + upperRight.a < 1.95) {
        float rising = dot(upperRight.rgb - lowerLeft.rgb, kBrightness);
        float falling = dot(At(vec2(0.5, -0.5)).rgb - At(vec2(-0.5, 0.5)).rgb, kBrightness);
        vec2 along = vec2(falling - rising, falling + rising);
        along = clamp(along * 0.4 / (min(abs(along.x), abs(along.y)) + 0.04), -1.0, 1.0);
        color = 0.3 * color + 0.35 * (At(along).rgb + At(-along).rgb);
    }
    return vec4(color, 1.0);
}
)";

// Away from the outlines, smoothing would keep every pixel as it is.
constexpr const char* kCopy = R"(
uniform sampler2D uPicture;

vec4 Surface() { return vec4(texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); }
)";

// A pixel is smoothed by what lies within a pixel of it, and an outline's pixels lie within its triangles; one pixel
// more is kept for the rounding of either.
constexpr float kReach = 2;
// Smaller tiles leave less to smooth, in more pieces.
constexpr int kTile = 8;

}  // namespace

Tiles SplitIntoTiles(glm::ivec2 size, std::span<const Rect> outlines) {
    const glm::ivec2 tiles = (size + kTile - 1) / kTile;
    // A frame marks thousands of triangles: a byte a tile is quicker to set than a bit.
    std::vector<std::uint8_t> reached(static_cast<size_t>(tiles.x) * tiles.y);
    // What lies beyond the picture, or nowhere, ends at its edge. Rounding towards 0 is rounding down here, since
    // only what is not below 0 is rounded.
    const auto tileOf = [](float at, int last) {
        const float tile = at / static_cast<float>(kTile);
        return tile >= 0 ? static_cast<int>(std::min(tile, static_cast<float>(last))) : 0;
    };
    for (const Rect& area : outlines) {
        const Vec2 min = area.Min() - kReach, max = area.Max() + kReach;
        const int fromX = tileOf(min.x, tiles.x - 1), toX = tileOf(max.x, tiles.x - 1);
        const int fromY = tileOf(min.y, tiles.y - 1), toY = tileOf(max.y, tiles.y - 1);
        // A corner that is nowhere may put the end before the start.
        if (toX < fromX) continue;
        for (int y = fromY; y <= toY; ++y) {
            std::fill(reached.begin() + y * tiles.x + fromX, reached.begin() + y * tiles.x + toX + 1, 1);
        }
    }

    // Each run of tiles in a row that are alike is one rectangle.
    const Rect whole = Rect::Between({0, 0}, size);
    Tiles split;
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x;) {
            const int first = x;
            const std::uint8_t near = reached[y * tiles.x + x];
            while (x < tiles.x && reached[y * tiles.x + x] == near) ++x;
            const Rect row{float(first * kTile), float(y * kTile), float((x - first) * kTile), float(kTile)};
            (near ? split.toSmooth : split.toCopy).push_back(row.Intersection(whole));
        }
    }
    return split;
}

void SmoothOutlines(unsigned picture, glm::ivec2 size, std::span<const Rect> outlines) {
    static const Asset<Material> smoothing = Material::Create(std::make_shared<Shader>("outline smoothing", kSource));
    static const Asset<Material> copying = Material::Create(std::make_shared<Shader>("copy", kCopy));
    smoothing->SetVector("_Pixel", {1.0f / Vec2(size), 0, 0});
    const Tiles tiles = SplitIntoTiles(size, outlines);
    DrawList list(glm::ortho(0.0f, float(size.x), 0.0f, float(size.y)));
    for (const Rect& row : tiles.toSmooth) list.AddQuads({.material = smoothing.get()}, QuadOf(Mat4(1), row));
    for (const Rect& row : tiles.toCopy) list.AddQuads({.material = copying.get()}, QuadOf(Mat4(1), row));
    glBindTexture(GL_TEXTURE_2D, picture);
    Painter painter(Rect::Between({0, 0}, size));
    painter.blends = false;
    painter.Paint(list);
}

}  // namespace lk
