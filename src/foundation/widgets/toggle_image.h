// An image with two states, which a click flips.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class ToggleImage : public Image, public PointerHandler {
public:
    Asset<Sprite> OffSprite, OnSprite;
    // Also when the value stays the same.
    Event<bool> OnValueChanged;

    bool IsOn() const { return mIsOn; }
    void SetIsOn(bool isOn);

    void Describe(Fields& f) override;
    void OnEnable() override { ShowState(); }
    void OnStart() override { ShowState(); }
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!mIsOn); }

private:
    void ShowState() { sprite = mIsOn ? OnSprite : OffSprite; }

    bool mIsOn = false;
};

}  // namespace lk
