// The base of a component that has materials of its own making for a DynamicAsset to fill.
#pragma once

#include "engine/render/material.h"

namespace lk {

class SetTextureScript : public Component {
public:
    virtual Asset<Material> GetMaterial(int /*index*/) { return nullptr; }
    virtual void SetTexture(Asset<Texture> texture, int index) {
        if (const Asset<Material> material = GetMaterial(index)) material->SetMainTexture(std::move(texture));
    }
};

}  // namespace lk
