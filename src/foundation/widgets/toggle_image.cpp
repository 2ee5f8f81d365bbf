/*
 * Stores the state, raises the event and then picks the sprite, so a listener already reads the
 * new state while the old sprite is still set.
 */
#include "foundation/widgets/toggle_image.h"

namespace lk {

LK_COMPONENT(ToggleImage);

void ToggleImage::Describe(Fields& f) {
    Image::Describe(f);
    f("_IsOn", mIsOn);
    f("OffSprite", OffSprite);
    f("OnSprite", OnSprite);
}

void ToggleImage::SetIsOn(bool isOn) {
    mIsOn = isOn;
    OnValueChanged.Raise(isOn);
    ShowState();
}

}  // namespace lk
