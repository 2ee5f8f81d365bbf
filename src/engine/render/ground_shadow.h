// A soft round shadow in its node's xz plane.
#pragma once

#include "engine/render/drawable.h"

namespace lk {

class GroundShadow : public Drawable {
public:
    // Along x and z, in the node's units.
    Vec2 radius{0.4f};
    Color color{0.35f, 0.21f, 0.14f, 0.4f};

    void Describe(Fields& f) override;
    void Draw(DrawList& list, const Camera& camera) override;
};

}  // namespace lk
