// A button that flips between on and off.
#pragma once

#include "engine/ui/button.h"

namespace lk {

class Toggle final : public Button {
public:
    // Active only in that state; either may be empty.
    Ref<Node> whenOn, whenOff;
    Event<bool> onValueChanged;

    bool IsOn() const { return mIsOn; }
    // Raises the event when the state changes.
    void SetOn(bool on);

    void Describe(Fields& f) override;
    void OnCreate() override;
    bool TakesPresses() const override { return true; }
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Show();

    bool mIsOn = false;
};

}  // namespace lk
