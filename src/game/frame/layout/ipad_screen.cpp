/*
 * Sets a tablet's canvas to match 1 on creation, and leaves other devices and nodes without a
 * canvas alone.
 */
#include "game/frame/layout/ipad_screen.h"

#include "engine/ui/canvas.h"
#include "game/frame/util/device.h"

namespace lk {

LK_COMPONENT(IpadScreen);

void IpadScreen::OnCreate() {
    const Ref<Canvas> canvas = node->Get<Canvas>();
    if (!canvas || !GameUtil::IsIpad()) return;
    canvas->match = 1;
    canvas->Fit();
}

}  // namespace lk
