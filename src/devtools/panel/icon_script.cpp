/*
 * Passes pointer presses and releases on to two replaceable actions and singles out drags, so that
 * moving the icon does not count as a click.
 */
#include "devtools/panel/icon_script.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/extensions.h"

namespace lk {

LK_COMPONENT(IconScript);

void IconScript::Describe(Fields& f) {
    f("icon", icon);
    f("plus", plus);
    f("minus", minus);
}

void IconScript::OnUpClick(PointerAction onClick, bool doScale) {
    using namespace ContainerCoreMain::Extensions;
    SetCommonClick(doScale ? PointerAction(&Shrink) : nullptr, {this, std::bind_front(&GrowBackAndClick, onClick)});
}

void IconScript::SetCommonClick(PointerAction down, PointerAction up) {
    OnDown = std::move(down);
    OnUp = std::move(up);
}

void IconScript::OnPointerUp(const PointerEvent& pointer) {
    if (!pointer.dragging) return OnUp(node, pointer);
    // A drag skips OnUp, which would have grown the icon back, so the shrinking begun by the press
    // is stopped and undone here.
    Tweens::Kill(node);
    node->SetLocalScale(1);
}

}  // namespace lk
