/*
 * Instantiates the overlay blueprint under the parent and hooks the draw action to its
 * ImmediateGui; without an overlay or that component, nothing is hooked.
 */
#include "devtools/gui_overlay.h"

#include "engine/ui/immediate_gui.h"
#include "game/frame/util/scene_objects.h"

namespace lk {

Ref<Node> AddGuiOverlay(Ref<Node> parent, Action draw) {
    const Ref<Node> overlay = GameUtil::InstantiateDumpByResourcesNew("kit/immediate_gui", parent);
    if (const Ref<ImmediateGui> gui = overlay ? overlay->GetInChildren<ImmediateGui>() : nullptr) gui->OnGui.Add(draw);
    return overlay;
}

}  // namespace lk
