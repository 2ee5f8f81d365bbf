// A sprite is a named area of a texture.
#pragma once

#include "engine/render/texture.h"

namespace lk {

struct Sprite {
    static constexpr std::string_view kExtension = ".sprite";
    static Asset<Sprite> Decode(const AssetFile& file);
    static Asset<Sprite> Whole(Asset<Texture> texture);

    std::string name;
    Asset<Texture> texture;
    // In texels, from the lower left.
    Rect rect;
    // The nine-slice border in texels: left, bottom, right, top.
    Vec4 border{0};
    Vec2 pivot{0.5f};
    // Texels in a world unit, which is 100 canvas units.
    float pixelsPerUnit = 100;

    // The texture coordinates of a point, which is given in texels from the sprite's lower left corner.
    Vec2 UvAt(Vec2 texels) const { return (rect.Min() + texels) / Vec2(texture->Width(), texture->Height()); }
    Vec2 WorldSize() const { return rect.Size() / pixelsPerUnit; }
    Vec2 CanvasSize() const { return WorldSize() * 100.0f; }
};

}  // namespace lk
