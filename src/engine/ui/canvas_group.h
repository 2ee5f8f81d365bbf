// Fades a whole subtree of the interface, or takes it out of the pointer's reach.
#pragma once

#include "engine/render/fadeable.h"
#include "engine/ui/canvas_state.h"

namespace lk {

class CanvasGroup final : public CanvasModifier, public Fadeable {
public:
    float alpha = 1;
    // Off, the buttons, toggles and sliders below do not answer, though they still stop the pointer.
    bool interactable = true;
    // Off, the pointer passes through.
    bool blocksRaycasts = true;

    // False below a group that is not interactable.
    static bool AllowsInteraction(const Node& node);

    float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    void Describe(Fields& f) override;
    void Modify(CanvasState& state) const override;
};

}  // namespace lk
