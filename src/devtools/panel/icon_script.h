// The debug panel's icon: a button that does not click after it has been dragged.
#pragma once

#include "engine/ui/image.h"
#include "foundation/input/event_trigger_listener.h"

namespace lk {

class IconScript : public Component, public PointerHandler {
public:
    PointerAction OnDown, OnUp;

    void OnUpClick(PointerAction onClick, bool doScale);
    void SetCommonClick(PointerAction down, PointerAction up);
    void SetSprite(bool isPlus) { icon->sprite = isPlus ? plus : minus; }

    void Describe(Fields& f) override;
    void OnPointerDown(const PointerEvent& pointer) override { OnDown(node, pointer); }
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    Ref<Image> icon;
    Asset<Sprite> plus, minus;
};

}  // namespace lk
