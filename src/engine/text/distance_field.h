// The signed distance to a shape, as a picture. FreeType's own fields cost 5 to 40 ms for a Chinese character, which
// would stall the frame in which a dialogue opens.
#pragma once

#include <span>

#include "engine/render/texture.h"

namespace lk {

// A piece of a closed outline, in pixels from the picture's lower left.
struct Segment {
    Vec2 from, to;
};

// White, with an alpha of one half on the outline that reaches 1 and 0 at `spread` pixels inside and outside it.
Pixels MakeDistanceField(std::span<const Segment> outline, int width, int height, float spread);

}  // namespace lk
