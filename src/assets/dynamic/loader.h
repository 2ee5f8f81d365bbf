// Puts a dynamic asset's texture or sprite where one kind of visual shows it.
#pragma once

#include "engine/render/sprite.h"

namespace lk {

class ILoader {
public:
    virtual ~ILoader() = default;

    virtual Vec2 targetPos() const { return {}; }
    virtual void Load(bool forceLoad, bool isAutoNativeSize) = 0;
    virtual void SetSprite(const Asset<Sprite>& /*sprite*/, bool /*isSetNativeSize*/) {}
    virtual void Unload() {}
};

}  // namespace lk
