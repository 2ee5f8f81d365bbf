/*
 * Turns a press or a drag into a share of the track's width and passes it to SetValue, which
 * stores it, shows it and then tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace lk {

LK_COMPONENT(Slider);

void Slider::Describe(Fields& f) {
    f("value", mValue);
    f("fill", fill);
    f("handle", handle);
    f("interactable", interactable);
}

void Slider::OnCreate() { Show(); }

void Slider::SetValue(float value) {
    // Compares after clamping, so at 1 a call with 3 raises nothing.
    if (std::exchange(mValue, Clamp01(value)) == Clamp01(value)) return;
    Show();
    onValueChanged.Raise(mValue);
}

bool Slider::TakesPresses() const { return interactable && CanvasGroup::AllowsInteraction(*node); }

void Slider::OnDrag(const PointerEvent& event) {
    if (!TakesPresses() || !event.camera) return;
    // The fill's anchors are fractions of its parent, so that is the track: 50 along a width of
    // 200 gives 0.25.
    const Ref<Node> track = fill ? fill->Parent() : node;
    const Rect rect = track->LocalRect();
    const std::optional<Vec2> point = ScreenToLocal(*track, event.position, *event.camera);
    if (point && rect.width > 0) SetValue((point->x - rect.x) / rect.width);
}

void Slider::Show() {
    if (fill) {
        fill->SetAnchors({0, 0}, {mValue, 1});
        fill->SetActive(mValue > 0);
    }
    if (handle) handle->SetAnchors({mValue, 0.5f}, {mValue, 0.5f});
}

}  // namespace lk
