// The base of the components that show a sprite or a mesh with materials.
#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace lk {

class ObjectRenderer : public Drawable {
public:
    // One for each part of a mesh; at most one for a sprite. They may be shared with other renderers.
    std::vector<Asset<Material>> materials;

    void Describe(Fields& f) override;

    // Null when it has none at that index.
    Asset<Material> SharedMaterial(size_t index = 0) const;
    // A material that is this renderer's alone: the shared one is replaced by a copy on first use. Never null.
    Asset<Material> OwnMaterial(size_t index = 0);
    // `material` counts as its own from now on.
    void SetMaterial(Asset<Material> material, size_t index = 0);

private:
    std::vector<Asset<Material>> mOwn;
};

}  // namespace lk
