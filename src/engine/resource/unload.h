// Dropping one asset, where Resources::UnloadUnused would go through them all.
#pragma once

#include "engine/resource/resources.h"

namespace lk::Resources {

// Takes the caller's handle. The asset leaves memory unless someone else still holds it.
void Unload(Asset<void> asset);

}  // namespace lk::Resources
