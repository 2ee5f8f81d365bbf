/*
 * Flips on a click through SetOn, which switches the two nodes before it raises the event.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(Toggle);

void Toggle::Describe(Fields& f) {
    Button::Describe(f);
    f("isOn", mIsOn);
    f("whenOn", whenOn);
    f("whenOff", whenOff);
}

void Toggle::OnCreate() { Show(); }

void Toggle::SetOn(bool on) {
    if (std::exchange(mIsOn, on) == on) return;
    Show();
    onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) SetOn(!mIsOn);
    // A listener to the change may have destroyed the toggle, so the button's own handling comes
    // only after a check.
    if (IsAlive()) Button::OnPointerClick(event);
}

void Toggle::Show() {
    if (whenOn) whenOn->SetActive(mIsOn);
    if (whenOff) whenOff->SetActive(!mIsOn);
}

}  // namespace lk
