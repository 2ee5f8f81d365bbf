// The triangles of an image, in its node's own space.
#pragma once

#include "engine/ui/image.h"

namespace lk {

std::vector<FlatVertex> MakeImageMesh(const Image& image, const Rect& rect);

}  // namespace lk
