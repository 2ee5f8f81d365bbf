/*
 * Tracks one press and turns the ticks since it began or ended into a squash of the picture. The
 * pointer events set mPressed and mChangedAt, Depth derives the current squash from them, and
 * Modify puts it into the state that the subtree inherits.
 */
#include "engine/ui/button.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace lk {

LK_COMPONENT(Button);

namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kWobbleSeconds = 0.45f;
constexpr float kWobbleSwings = 1.75f;
// How much of the lost height goes into the width.
constexpr float kBulge = 0.4f;
constexpr Color kDimmed{0.78f, 0.76f, 0.74f};

}  // namespace

void Button::Describe(Fields& f) {
    f("interactable", interactable);
    f("squash", squash);
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*node); }

void Button::OnDisable() {
    mPressed = false;
    mChangedAt.reset();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    mPressed = true;
    mChangedAt = Time::Frame();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (std::exchange(mPressed, false)) mChangedAt = Time::Frame();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

// 1 under the finger and 0 at rest; it swings below 0 on the way back.
float Button::Depth() const {
    if (!mChangedAt) return 0;
    // The 1 makes the squash move in the very tick of the press.
    const float seconds = static_cast<float>(Time::Frame() - *mChangedAt + 1) * Time::kDelta;
    if (mPressed) return Evaluate(Ease::OutQuad, Clamp01(seconds / kPressSeconds));
    const float t = Clamp01(seconds / kWobbleSeconds);
    // At t = 2/7 the cosine is -1 and the depth about -0.51, so the button stands taller than at
    // rest.
    return (1 - t) * (1 - t) * std::cos(t * kWobbleSwings * 2 * kPi);
}

void Button::Modify(CanvasState& state) const {
    if (!interactable) state.tint = state.tint * kDimmed;
    const float loss = Depth() * squash;
    if (loss == 0) return;
    const Rect rect = node->LocalRect();
    // The origin is the middle of the bottom edge, which therefore stays in place. A full press at
    // 0.12 scales by 1.048 across and 0.88 upwards.
    const Mat4 foot = glm::translate(node->WorldMatrix(), Vec3(rect.Center().x, rect.y, 0));
    // Such a matrix has no inverse.
    if (glm::determinant(foot) == 0) return;
    state.warp =
        state.warp.value_or(Mat4(1)) * glm::scale(foot, Vec3(1 + loss * kBulge, 1 - loss, 1)) * glm::inverse(foot);
}

}  // namespace lk
