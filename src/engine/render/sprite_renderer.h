// Shows a sprite in the world, in its node's xy plane with the sprite's pivot at the node.
#pragma once

#include "engine/render/fadeable.h"
#include "engine/render/object_renderer.h"
#include "engine/render/sprite.h"

namespace lk {

class SpriteRenderer : public ObjectRenderer, public Fadeable {
public:
    Asset<Sprite> sprite;
    Color color;
    bool flipX = false;
    // When set, the sprite is nine-sliced to this size in world units.
    std::optional<Vec2> size;
    // Nearer meshes hide it.
    bool depthTest = true;

    void Describe(Fields& f) override;
    void Draw(DrawList& list, const Camera& camera) override;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // In the node's own space; empty without a sprite.
    Rect LocalBounds() const;
};

}  // namespace lk
