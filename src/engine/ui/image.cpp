/*
 * Stores an image's fields and draws it: MakeImageMesh builds triangles in the node's own space,
 * and Place must move them into the world before the draw list takes them. A sprite wins over a
 * plain texture throughout.
 */
#include "engine/ui/image.h"

#include "engine/ui/image_mesh.h"

namespace lk {

LK_COMPONENT(Image);

void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f("sprite", sprite);
    f("texture", texture);
    f("uvRect", uvRect);
    f("fit", fit);
    f("detailScale", detailScale);
    f("cornerRadius", cornerRadius);
    f("fill", fill);
    f("fillAmount", fillAmount);
    f("fillReverse", fillReverse);
}

Vec2 Image::NativeSize() const {
    if (sprite) return sprite->CanvasSize();
    // Half the width of a 200 by 100 texture measures 100 by 100.
    return texture ? Vec2(texture->Width(), texture->Height()) * uvRect.Size() : Vec2(0);
}

void Image::SetNativeSize() {
    if (sprite || texture) node->SetSize(NativeSize());
}

void Image::Draw(DrawList& list, const CanvasState& state) {
    std::vector<FlatVertex> mesh = MakeImageMesh(*this, node->LocalRect());
    Place(mesh, state);
    list.AddTriangles(StyleFor(sprite ? sprite->texture.get() : texture.get(), state), mesh);
}

}  // namespace lk
