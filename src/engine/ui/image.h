// Fills its node's rectangle with a sprite, a whole texture, or else its plain colour.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lk {

// Stretch keeps the corners of a sprite that has a nine-slice border. Contain and Cover keep the picture's shape.
enum class ImageFit { Stretch, Contain, Cover, Tile };

// From the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    // Shown when there is no sprite; `uvRect` is the part to show, as fractions from the lower left.
    Asset<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    ImageFit fit = ImageFit::Stretch;
    // A factor on the size of tiles and of nine-slice corners.
    float detailScale = 1;
    // Radii at the lower left, lower right, upper right and upper left.
    Vec4 cornerRadius{0};

    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
    // From the other side, or anticlockwise.
    bool fillReverse = false;

    // In canvas units; zero for a plain colour.
    Vec2 NativeSize() const;
    // Does nothing for a plain colour.
    void SetNativeSize();

    void Describe(Fields& f) override;
    void Draw(DrawList& list, const CanvasState& state) override;
};

}  // namespace lk
