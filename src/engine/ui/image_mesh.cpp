// The picture is laid out as rectangular patches, and each of them is then cut to the shape that is to show.
#include "engine/ui/image_mesh.h"

#include <array>

namespace lk {

namespace {

// RoundedBox makes one cut fewer per corner, seven, since the sides of the box already serve as
// the first and the last.
constexpr int kCornerSegments = 8;

struct Patch {
    Rect area, uv;
};

// Keeps what lies to the left of a line.
struct Cut {
    Vec2 point, direction;

    // A cross product, positive on the left. For direction {1, 0} it is p.y - point.y, which keeps
    // what lies above the line.
    float Side(Vec2 p) const { return direction.x * (p.y - point.y) - direction.y * (p.x - point.x); }
};
using ConvexShape = std::vector<Cut>;
using Polygon = std::vector<Vec2>;

Vec2 Within(const Rect& rect, Vec2 fraction) { return rect.Min() + rect.Size() * fraction; }
Rect Within(const Rect& rect, Vec2 from, Vec2 to) { return Rect::Between(Within(rect, from), Within(rect, to)); }
// Anticlockwise from the lower left. RoundedBox relies on this order to match each corner with its
// radius.
Polygon Corners(const Rect& rect) { return {rect.Min(), Within(rect, {1, 0}), rect.Max(), Within(rect, {0, 1})}; }
Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

Rect UvOf(const Image& image) {
    if (!image.sprite) return image.uvRect;
    const Vec2 texels(image.sprite->texture->Width(), image.sprite->texture->Height());
    return Rect::Between(image.sprite->rect.Min() / texels, image.sprite->rect.Max() / texels);
}

std::vector<Patch> NineSlice(const Image& image, const Rect& rect) {
    const Sprite& sprite = *image.sprite;
    // The border as fractions of the sprite: left and bottom in `low`, right and top in `high`.
    const Vec2 low = Vec2(sprite.border.x, sprite.border.y) / sprite.rect.Size();
    const Vec2 high = Vec2(sprite.border.z, sprite.border.w) / sprite.rect.Size();
    // Corners that do not fit shrink in both directions, so that they stay round.
    const Vec2 room = rect.Size() / glm::max((low + high) * sprite.CanvasSize(), 1e-3f);
    // Turns fractions of the sprite into fractions of the rectangle. A sprite 100 wide with
    // borders of 20, in a rectangle 30 wide, has room 30 / 40 = 0.75. If that is the smallest
    // factor, the scale is 100 * 0.75 / 30 = 2.5, and each border takes 0.2 * 2.5 = 0.5, so the
    // two just meet.
    const Vec2 scale = sprite.CanvasSize() * std::min({image.detailScale, room.x, room.y}) / rect.Size();

    const std::array<Vec2, 4> from{Vec2(0), low, 1.0f - high, Vec2(1)};
    const std::array<Vec2, 4> to{Vec2(0), low * scale, 1.0f - high * scale, Vec2(1)};
    std::vector<Patch> patches;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            patches.push_back({Within(rect, {to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}),
                               Within(UvOf(image), {from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y})});
        }
    }
    return patches;
}

// Starts at the lower left. The last column and row may reach past the rectangle; the cut to the
// outline trims them.
std::vector<Patch> Tiles(const Rect& rect, Vec2 tile, const Rect& uv) {
    std::vector<Patch> patches;
    for (float y = rect.y; y < rect.Max().y; y += tile.y) {
        for (float x = rect.x; x < rect.Max().x; x += tile.x) patches.push_back({{x, y, tile.x, tile.y}, uv});
    }
    return patches;
}

std::vector<Patch> Patches(const Image& image, const Rect& rect) {
    const Vec2 native = image.NativeSize();
    // A plain colour has no size of its own, and the divisions below need one.
    if (native.x <= 0 || native.y <= 0) return {{rect, UvOf(image)}};
    // The floor of one unit keeps the loops in Tiles advancing when `detailScale` is zero or
    // negative.
    if (image.fit == ImageFit::Tile) return Tiles(rect, glm::max(native * image.detailScale, 1.0f), UvOf(image));
    if (image.fit == ImageFit::Stretch) {
        return image.sprite && image.sprite->border != Vec4(0) ? NineSlice(image, rect)
                                                               : std::vector<Patch>{{rect, UvOf(image)}};
    }
    // A 200 by 100 picture in a 100 by 100 rectangle has ratios 0.5 and 1. Contain takes 0.5 and
    // shows it at 100 by 50; Cover takes 1 and leaves 50 over on either side for the outline to
    // cut.
    const Vec2 ratio = rect.Size() / native;
    const Vec2 half =
        native / 2.0f * (image.fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
    return {{Rect::Between(rect.Center() - half, rect.Center() + half), UvOf(image)}};
}

ConvexShape Box(const Rect& rect) {
    // The lines run anticlockwise, so the inside is on the left of each.
    return {{rect.Min(), {1, 0}}, {rect.Max(), {0, 1}}, {rect.Max(), {-1, 0}}, {rect.Min(), {0, -1}}};
}

ConvexShape RoundedBox(const Rect& rect, Vec4 radii) {
    ConvexShape shape = Box(rect);
    for (int corner = 0; corner < 4; ++corner) {
        // Half the shorter side is the most a corner may take, or neighbouring arcs would overlap.
        const float radius = std::min({radii[corner], rect.width / 2, rect.height / 2});
        if (radius <= 0) continue;
        const Vec2 tip = Corners(rect)[corner];
        const Vec2 centre = tip + glm::sign(rect.Center() - tip) * radius;
        for (int step = 1; step < kCornerSegments; ++step) {
            // Corner 0 turns from 180 to 270 degrees and each later corner a quarter further. Its
            // step 4 points at 225 degrees, straight to the lower left, and the cut there runs
            // along the tangent.
            const float angle = kPi + (corner + static_cast<float>(step) / kCornerSegments) * kPi / 2;
            shape.push_back({centre + Heading(angle) * radius, Heading(angle + kPi / 2)});
        }
    }
    return shape;
}

// Past a half turn a wedge is not convex, so it comes in two.
std::vector<ConvexShape> Wedges(Vec2 centre, float amount, bool anticlockwise) {
    // Clockwise from the top, an amount of 0.75 sweeps 270 degrees, from -180 to 90. It is split
    // at -45 into two wedges of 135 degrees, and neither can pass 180.
    const float sweep = amount * 2 * kPi;
    const float first = anticlockwise ? kPi / 2 : kPi / 2 - sweep;
    const auto wedge = [&](float from) {
        return ConvexShape{{centre, Heading(from)}, {centre, -Heading(from + sweep / 2)}};
    };
    return {wedge(first), wedge(first + sweep / 2)};
}

std::vector<ConvexShape> FilledParts(const Image& image, const Rect& rect) {
    // One shape without cuts keeps the whole picture, while an empty list, as below, draws
    // nothing.
    if (image.fill == ImageFill::None || image.fillAmount >= 1) return {ConvexShape{}};
    if (image.fillAmount <= 0) return {};
    if (image.fill == ImageFill::Radial) return Wedges(rect.Center(), image.fillAmount, image.fillReverse);
    const Vec2 share = image.fill == ImageFill::Horizontal ? Vec2(image.fillAmount, 1) : Vec2(1, image.fillAmount);
    return {Box(image.fillReverse ? Within(rect, 1.0f - share, Vec2(1)) : Within(rect, Vec2(0), share))};
}

Polygon Clipped(Polygon polygon, const ConvexShape& shape) {
    for (const Cut& cut : shape) {
        if (std::ranges::all_of(polygon, [&](Vec2 p) { return cut.Side(p) >= 0; })) continue;
        Polygon kept;
        for (size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const float sideA = cut.Side(a), sideB = cut.Side(b);
            if (sideA >= 0) kept.push_back(a);
            // Only a strict change of side adds a point, since a corner on the line was kept
            // already. Sides of 3 and -1 cross at 3 / 4 of the way from a to b.
            if (sideA * sideB < 0) kept.push_back(a + (b - a) * (sideA / (sideA - sideB)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

void AddFan(std::vector<FlatVertex>& mesh, const Polygon& polygon, const Patch& patch, Color color) {
    // A fan suffices because cutting a convex polygon leaves it convex. Fewer than three points
    // give no triangle.
    for (size_t i = 2; i < polygon.size(); ++i) {
        for (const Vec2& p : {polygon[0], polygon[i - 1], polygon[i]}) {
            mesh.push_back({Vec3(p, 0), Within(patch.uv, (p - patch.area.Min()) / patch.area.Size()), color});
        }
    }
}

}  // namespace

std::vector<FlatVertex> MakeImageMesh(const Image& image, const Rect& rect) {
    std::vector<FlatVertex> mesh;
    if (rect.width <= 0 || rect.height <= 0) return mesh;
    const ConvexShape outline = RoundedBox(rect, image.cornerRadius);
    const std::vector<ConvexShape> parts = FilledParts(image, rect);
    for (const Patch& patch : Patches(image, rect)) {
        // A nine-slice border of zero on one side yields an empty patch, and AddFan would divide
        // by its size.
        if (patch.area.width <= 0 || patch.area.height <= 0) continue;
        const Polygon inside = Clipped(Corners(patch.area), outline);
        for (const ConvexShape& part : parts) AddFan(mesh, Clipped(inside, part), patch, image.color);
    }
    return mesh;
}

}  // namespace lk
