// Squashes while it is pressed, and reports clicks. Only its picture squashes, so its node's scale is free to be
// tweened. Other handlers on its node hear the pointer too, and so do those above while nobody listens to `onClick`.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas_state.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class Button : public CanvasModifier, public PointerHandler {
public:
    // Off, it is dimmed and does not answer.
    bool interactable = true;
    // How much of its height it loses under the finger.
    float squash = 0.12f;
    Event<> onClick;

    bool IsInteractable() const;

    void Describe(Fields& f) override;
    void OnDisable() override;
    void Modify(CanvasState& state) const override;
    bool TakesPresses() const override { return onClick.HasHandlers(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

private:
    float Depth() const;

    bool mPressed = false;
    // The tick of the last press or release.
    std::optional<std::int64_t> mChangedAt;
};

}  // namespace lk
