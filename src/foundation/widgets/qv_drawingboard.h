// Turns a node with a mesh renderer and a MeshCollider into a surface for finger painting.
#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace lk {

class QVDrawingboard : public Component {
public:
    // Where the brush may go, in texture coordinates: a circle or a rectangle about the centre.
    bool IsCircleLimit = false;
    float CircleLimitRadius = 1;
    Vec2 LimitRange{0.9f};
    // The steps of a line on the screen; the pixels between the stamps of a line on the board.
    int Linegap = 8;
    int TextureWith = 256, TextureHeigth = 256;
    // A plain square by default.
    Asset<Texture> PaintBrush;
    // Tiles on each side of the grid that measures how much is painted.
    int FillTileNum = 10;
    // Stamps wrap around the edges.
    bool IsSeamless = false;
    std::string PaintShader = "QVShader/Draw Texture";
    Color ClearColor{1, 1, 1, 0};

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override { Clear(); }

    const Asset<RenderTexture>& Board() const { return mRenderTexture; }
    void Clear();
    static void ClearTexture(RenderTexture& texture, Color color) { texture.Clear(color); }
    void SetPaintBrushShader(std::string_view name) { mPaintMat = Material::Create(Shader::Find(name)); }

    // False when the ray misses the board.
    bool DrawPoint(Vec2 screenPos, Color color, Vec2 scale);
    bool DrawPoint(const Ray& ray, Color color, Vec2 scale);
    void DrawLine(Vec2 screenStartPos, Vec2 screenEndPos, Color color, Vec2 scale);
    // Pixels count from the top left.
    void RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixel, Color color, Vec2 scale) const;
    void RenderToTexture(RenderTexture& dest, Texture& src, Vec2 posInPixelStart, Vec2 posInPixelEnd, Color color,
                         Vec2 scale) const;

    bool IsFinishDraw(float passingRate) const;

private:
    Vec2 Limit(Vec2 uv) const;
    void MarkTile(Vec2 uv);

    Asset<RenderTexture> mRenderTexture;
    Asset<Material> mPaintMat;
    // Row by row, from the bottom.
    std::vector<bool> mFillSign;
    int mCurFillCount = 0;
};

}  // namespace lk
