// A value from 0 to 1, shown from left to right: a progress bar, or with `interactable` a slider.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class Slider final : public Component, public PointerHandler {
public:
    // The fill spans that share of its parent and the handle rides at its end; either may be empty.
    Ref<Node> fill, handle;
    bool interactable = false;
    Event<float> onValueChanged;

    float Value() const { return mValue; }
    // Clamped. Raises the event when the value changes.
    void SetValue(float value);

    void Describe(Fields& f) override;
    void OnCreate() override;
    bool TakesPresses() const override;
    bool TakesDrags() const override { return TakesPresses(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float mValue = 0;
};

}  // namespace lk
