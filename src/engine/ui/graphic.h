// The base of what a canvas draws: images and labels.
#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/fadeable.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas_state.h"

namespace lk {

class Graphic : public Component, public Fadeable {
public:
    Color color;
    Asset<Material> material;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // Stored as `raycastTarget`. True stops the pointer, as a mask or a panel must; false is never hit. Left unset,
    // the graphic only adds its area to the nearest handler at or above it, so it never takes a tap from a button.
    void SetRaycastTarget(bool target) { mRaycastTarget = target; }
    bool IsRaycastTarget() const { return mRaycastTarget != false; }
    bool StopsPointer() const { return mRaycastTarget == true; }

    void Describe(Fields& f) override;
    virtual void Draw(DrawList& list, const CanvasState& state) = 0;
    // What it covers, in the node's own space.
    virtual Rect Area() { return node->LocalRect(); }

protected:
    FlatStyle StyleFor(Texture* texture, const CanvasState& state) const;
    // Takes vertices from the node's own space into the world, and tints them.
    void Place(std::span<FlatVertex> vertices, const CanvasState& state) const;

private:
    std::optional<bool> mRaycastTarget;
};

}  // namespace lk
