// The base of everything that cameras draw: renderers in the world, and canvases.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace lk {

class Camera;

// While it is active and enabled, each camera that sees its node's layer draws it: by sorting, and within one sorting
// opaque things first and then the rest from far to near, and at one distance in the order of the hierarchy.
class Drawable : public Component {
public:
    // Stored as `sortingLayer` and `sortingOrder`.
    Sorting sorting;

    void Describe(Fields& f) override;

    virtual void Draw(DrawList& list, const Camera& camera) = 0;
    virtual bool IsSeenBy(const Camera& camera) const;
    virtual bool IsOpaque() const { return false; }
};

}  // namespace lk
