/*
 * Collects what a camera will show as an ordered list of commands, and packs flat shapes into as
 * few batches as the order allows. Quads and triangles take one path: AddPolygons drops shapes
 * that are transparent or out of view, measures the rest on the screen, gets a batch from BatchFor
 * and appends plain triangles to it. Later calls look back through the same list, so the order of
 * calls decides what covers what.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>

#include "engine/render/material.h"

namespace lk {

namespace {

constexpr Rect kView{-1, -1, 2, 2};

// Starts from the first corner, so `corners` must not be empty.
template <class Projection>
Rect BoundsOf(std::span<const FlatVertex> corners, Projection project) {
    Vec2 min = project(corners.front()), max = min;
    for (const FlatVertex& corner : corners.subspan(1)) {
        const Vec2 point = project(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

// The colour is multiplied by alpha, but glow lowers only the stored alpha, which says how much of
// the background is covered. Colour (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0) either way,
// with alpha 0.5 at glow 0 and alpha 0 at glow 1.
std::array<std::uint8_t, 4> Premultiplied(Color color, float glow) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - glow))};
}

// Glow is not compared, since it is already in each vertex's colour. Two materials with equal
// contents count as the same.
bool CanShare(const FlatStyle& a, const FlatStyle& b) {
    if (a.texture != b.texture || a.clip != b.clip || a.depthTest != b.depthTest) return false;
    return a.material == b.material || (a.material && b.material && *a.material == *b.material);
}

}  // namespace

void DrawList::AddQuads(const FlatStyle& style, std::span<const FlatVertex> corners) { AddPolygons(style, corners, 4); }

void DrawList::AddTriangles(const FlatStyle& style, std::span<const FlatVertex> corners) {
    AddPolygons(style, corners, 3);
}

void DrawList::AddClearDepth() {
    // Searches backwards, so that a clear is added only if a surface came after the last one.
    for (auto command = mCommands.rbegin(); command != mCommands.rend(); ++command) {
        if (std::holds_alternative<ClearDepth>(*command)) return;
        if (std::holds_alternative<Surface>(*command)) return mCommands.push_back(ClearDepth{});
    }
}

void DrawList::AddPolygons(const FlatStyle& style, std::span<const FlatVertex> corners, size_t cornersEach) {
    // True for an empty span too, which keeps BoundsOf and front() below from getting no corners.
    if (std::ranges::none_of(corners, [](const FlatVertex& corner) { return corner.color.a > 0; })) return;
    const Rect area = BoundsOf(corners, [&](const FlatVertex& corner) {
        const Vec4 projected = mViewProjection * Vec4(corner.position, 1);
        return Vec2(projected) / projected.w;
    });
    if (!area.Overlaps(kView)) return;

    const bool distanceField = corners.front().edge.x > 0;
    const Rect picture = BoundsOf(corners, [](const FlatVertex& corner) { return corner.uv; });
    // A shape whose corners share one u or v would otherwise divide by zero.
    const Vec2 pictureSize = glm::max(picture.Size(), 1e-6f);
    const float glow = style.material && style.material->blend == Blend::Additive ? 1 : style.glow;

    Batch& batch = BatchFor(style, distanceField, area);
    batch.areas.push_back(area);
    // Each polygon becomes a fan around its first corner: a quad gives 0, 1, 2 and 0, 2, 3.
    // Left-over corners that fill no polygon are dropped.
    for (size_t first = 0; first + cornersEach <= corners.size(); first += cornersEach) {
        for (size_t last = first + 2; last < first + cornersEach; ++last) {
            for (const size_t index : {first, last - 1, last}) {
                const FlatVertex& corner = corners[index];
                const Vec2 extra = distanceField ? corner.edge : (corner.uv - picture.Min()) / pictureSize;
                batch.vertices.push_back({corner.position, corner.uv, extra, Premultiplied(corner.color, glow)});
            }
        }
    }
}

// Walks back from the newest command and stops at the first one that is not a batch. The reference
// holds only until the list grows.
DrawList::Batch& DrawList::BatchFor(const FlatStyle& style, bool distanceField, const Rect& area) {
    for (auto command = mCommands.rbegin(); command != mCommands.rend(); ++command) {
        Batch* batch = std::get_if<Batch>(&*command);
        if (!batch) break;
        if (batch->distanceField == distanceField && CanShare(batch->style, style)) return *batch;
        // Joining a batch before this one would put the new shape beneath something that it
        // overlaps.
        if (std::ranges::any_of(batch->areas, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    return std::get<Batch>(mCommands.emplace_back(Batch{style, distanceField}));
}

}  // namespace lk
