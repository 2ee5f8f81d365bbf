// Gathers what a camera sees, in the order in which it is drawn.
#pragma once

#include "engine/render/draw_list.h"

namespace lk {

class Camera;

// Needs no graphics context. The list is good until the scene changes.
DrawList ListWhatIsSeen(const Camera& camera, float pixelHeight);

}  // namespace lk
