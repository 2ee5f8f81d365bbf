/*
 * Stamps a brush into a render texture that the node's material shows. A screen point becomes a
 * ray, its hit on the mesh gives texture coordinates, and Limit moves these into the permitted
 * region before the stamp is drawn. DrawPoint also marks a tile of a grid, from which IsFinishDraw
 * works out the painted share; calling RenderToTexture directly marks nothing. OnCreate has to
 * come first, because it makes the texture, the grid and the paint material.
 */
#include "foundation/widgets/qv_drawingboard.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/object_renderer.h"

namespace lk {

LK_COMPONENT(QVDrawingboard);

void QVDrawingboard::Describe(Fields& f) {
    f("IsCircleLimit", IsCircleLimit);
    f("CircleLimitRadius", CircleLimitRadius);
    f("LimitRange", LimitRange);
    f("Linegap", Linegap);
    f("TextureWith", TextureWith);
    f("TextureHeigth", TextureHeigth);
    f("PaintBrush", PaintBrush);
    f("FillTileNum", FillTileNum);
    f("IsSeamless", IsSeamless);
    f("PaintShader", PaintShader);
    f("ClearColor", ClearColor);
}

void QVDrawingboard::OnCreate() {
    if (!PaintBrush) PaintBrush = Resources::Resolve<Texture>("Textures/none_texture");
    mRenderTexture = RenderTexture::Create(TextureWith, TextureHeigth);
    node->Get<ObjectRenderer>()->OwnMaterial()->SetMainTexture(mRenderTexture);
    // At least one tile, so that IsFinishDraw never divides by zero and MarkTile has a tile to
    // clamp to.
    FillTileNum = std::max(FillTileNum, 1);
    mFillSign.resize(static_cast<size_t>(FillTileNum) * FillTileNum);
    SetPaintBrushShader(PaintShader);
}

void QVDrawingboard::Clear() {
    ClearTexture(*mRenderTexture, ClearColor);
    // Keeps the grid's size. The count must be reset with it, as it equals the number of marked
    // tiles.
    mFillSign.assign(mFillSign.size(), false);
    mCurFillCount = 0;
}

bool QVDrawingboard::DrawPoint(Vec2 screenPos, Color color, Vec2 scale) {
    return DrawPoint(Camera::Main()->ScreenRay(screenPos), color, scale);
}

bool QVDrawingboard::DrawPoint(const Ray& ray, Color color, Vec2 scale) {
    const auto surface = node->Get<MeshCollider>();
    // A missing, inactive or convex collider counts as a miss.
    const auto hit =
        surface && surface->IsActiveAndEnabled() && !surface->convex ? surface->Raycast(ray) : std::nullopt;
    if (!hit || !PaintBrush) return false;

    const Vec2 uv = Limit(hit->uv), size(TextureWith, TextureHeigth);
    // Seamless painting draws nine stamps, each a whole texture apart, so what spills over one
    // edge appears at the opposite one. On a width of 256, a stamp at x = 250 is also drawn at -6
    // and 506.
    const int wraps = IsSeamless ? 1 : 0;
    for (int y = -wraps; y <= wraps; ++y) {
        for (int x = -wraps; x <= wraps; ++x)
            RenderToTexture(*mRenderTexture, *PaintBrush, (Vec2(uv.x, 1 - uv.y) + Vec2(x, y)) * size, color, scale);
    }
    // Only the tile under the stamp's centre is marked, however large the brush is.
    MarkTile(uv);
    return true;
}

void QVDrawingboard::DrawLine(Vec2 screenStartPos, Vec2 screenEndPos, Color color, Vec2 scale) {
    // Both ends are included, so a Linegap of 8 gives nine points. At 0 or less nothing is drawn.
    for (int i = 0; i <= Linegap && Linegap > 0; ++i) {
        DrawPoint(glm::mix(screenStartPos, screenEndPos, static_cast<float>(i) / static_cast<float>(Linegap)), color,
                  scale);
    }
}

void QVDrawingboard::RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixel, Color color,
                                     Vec2 scale) const {
    const Vec2 half = Vec2(src.Width(), src.Height()) * scale / 2.0f;
    dest.Stamp(src, Rect::Between(posInPixel - half, posInPixel + half), color, mPaintMat.get());
}

void QVDrawingboard::RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixelStart, Vec2 posInPixelEnd,
                                     Color color, Vec2 scale) const {
    const Vec3 segment(posInPixelEnd - posInPixelStart, 0);
    // Here Linegap is a distance: a line of 20 pixels with a gap of 8 is stamped at 0, 8 and 16,
    // not at its very end. Without the test for a positive gap, 0 would loop forever.
    for (int along = 0; static_cast<float>(along) <= glm::length(segment) && Linegap > 0; along += Linegap) {
        RenderToTexture(dest, src, posInPixelStart + Vec2(Normalized(segment)) * static_cast<float>(along), color,
                        scale);
    }
}

bool QVDrawingboard::IsFinishDraw(float passingRate) const {
    return passingRate <= static_cast<float>(mCurFillCount) / static_cast<float>(mFillSign.size());
}

Vec2 QVDrawingboard::Limit(Vec2 uv) const {
    constexpr float kEdge = 0.01f;
    const Vec2 centre(0.5f), offset = uv - centre;
    // Points outside the circle move straight towards the centre onto its rim. Corners are about
    // 0.71 from the centre, so the default radius of 1 leaves the whole texture open.
    if (IsCircleLimit)
        return glm::length(offset) > CircleLimitRadius ? centre + glm::normalize(offset) * CircleLimitRadius : uv;
    // The default range of 0.9 gives a reach of 0.44, so coordinates stay between 0.06 and 0.94.
    const Vec2 reach = LimitRange / 2.0f - kEdge;
    return centre + glm::clamp(offset, -reach, reach);
}

void QVDrawingboard::MarkTile(Vec2 uv) {
    // With 10 tiles a side, (0.37, 0.82) falls in tile (3, 8), which is index 83. The clamp puts a
    // coordinate of exactly 1 in the last tile.
    const glm::ivec2 tile = glm::clamp(glm::ivec2(uv * static_cast<float>(FillTileNum)), 0, FillTileNum - 1);
    // For a vector of bool, auto gives a proxy and not a copy, so the assignment below writes into
    // mFillSign. Declared as bool, it would change only a local.
    auto marked = mFillSign[tile.x + FillTileNum * tile.y];
    if (!marked) ++mCurFillCount;
    marked = true;
}

}  // namespace lk
