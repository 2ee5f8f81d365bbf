// One tracked drag: a finger, the node that it pressed, and who is told what it does.
#pragma once

#include "engine/scene/node.h"

namespace lk::Ondrel {

// (screen point, owner)
using DragCallback = Callback<Vec3, Ref<Node>>;

struct DragInfo {
    int fingerID = 0;
    DragCallback onPointDownCallBack, onPointClickCallBack, onDragCallBack, onEndDragCallBack;
    Ref<Node> ownerGo;
};

}  // namespace lk::Ondrel
