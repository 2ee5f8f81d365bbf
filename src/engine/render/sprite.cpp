/*
 * Makes sprites, either from a stored description that must name a texture or from a whole
 * texture, whose name the sprite then takes.
 */
#include "engine/render/sprite.h"

#include "engine/scene/fields.h"

namespace lk {

namespace {

// Adds only the list of stored fields, so that a plain Sprite can be moved out of it once they are
// read.
struct StoredSprite : Sprite {
    void Describe(Fields& f) {
        f("name", name);
        f("texture", texture);
        f("rect", rect);
        f("border", border);
        f("pivot", pivot);
        f("pixelsPerUnit", pixelsPerUnit);
    }
};

}  // namespace

Asset<Sprite> Sprite::Decode(const AssetFile& file) {
    StoredSprite stored{{.name = file.Name()}};
    ReadDataAsset(file, Fields::Of(stored));
    if (!stored.texture) throw ContentError("a sprite needs a texture");
    return std::make_shared<Sprite>(std::move(stored));
}

Asset<Sprite> Sprite::Whole(Asset<Texture> texture) {
    if (!texture) return nullptr;
    const Rect whole = Rect::Between({0, 0}, {texture->Width(), texture->Height()});
    return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .rect = whole});
}

}  // namespace lk
