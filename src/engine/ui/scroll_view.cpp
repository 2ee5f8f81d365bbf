/*
 * Moves `content` by finger, wheel and momentum, within the limits that Travel works out afresh at
 * each use. During a drag OnDrag places the content, and the late update only measures the
 * velocity; otherwise the late update runs FollowWheel and then Coast, which spends that velocity.
 * mLastPosition is the position at the last report, against which both the finger's speed and the
 * need to raise onValueChanged are judged.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout.h"

namespace lk {

LK_COMPONENT(ScrollView);

namespace {

// In canvas units a second.
constexpr float kRestSpeed = 6, kTopSpeed = 7000;
// The share of the finger's latest speed in the velocity.
constexpr float kFollow = 0.35f;
// What a tick leaves of the distance past an end, and of the speed there.
constexpr float kSpringBack = 0.8f, kBrake = 0.55f;
constexpr float kSnapDistance = 0.5f;
// Canvas units for a notch of the wheel, and the share of what is left of them that a tick covers.
constexpr float kNotchLength = 180, kRollShare = 0.25f;

// The further it is pulled, the less it gives; never more than the view's length.
float Stretch(float pull, float viewLength) {
    // In a view of 400, a pull of 100 gives 44 and one of 400 gives 133.
    constexpr float kGive = 0.5f;
    return viewLength > 0 ? pull * kGive / (1 + std::abs(pull) * kGive / viewLength) : 0;
}

}  // namespace

void ScrollView::Describe(Fields& f) {
    f("content", content);
    f("horizontal", horizontal);
    f("vertical", vertical);
    f("elastic", elastic);
    f("inertia", inertia);
    f("deceleration", deceleration);
}

// `most` puts the content's lower left corner on the view's. Content of 1000 in a view of 400 has
// an excess of 600, so it may rest from 600 below that, where the top edges meet, up to it.
// Content of 300 with its pivot at the top has an excess of -100 and is raised by 100, its one
// resting place.
Rect ScrollView::Travel() const {
    const Rect view = content->Parent()->LocalRect();
    const Vec2 scale(content->LocalScale());
    const Vec2 corner = Vec2(content->LocalPosition()) + content->LocalRect().Min() * scale;
    const Vec2 excess = content->Size() * scale - view.Size();
    // Content that is smaller than the view rests on the side of its pivot.
    const Vec2 most = content->AnchoredPosition() + view.Min() - corner - glm::min(excess, 0.0f) * content->Pivot();
    return Rect::Between(most - glm::max(excess, 0.0f), most);
}

// With a travel from -600 to 0, a position of -150 gives 0.25. A pull past an end gives less than
// 0 or more than 1.
Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 gone = travel.Max() - content->AnchoredPosition();
    return {travel.width > 0 ? gone.x / travel.width : 0, travel.height > 0 ? gone.y / travel.height : 0};
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    // Travel reads the content's size, so a pending layout has to be done first.
    Layout::RebuildOn(*content);
    const Rect travel = Travel();
    Vec2 anchored = content->AnchoredPosition();
    anchored[axis] = Lerp(travel.Max()[axis], travel.Min()[axis], position);
    content->SetAnchoredPosition(anchored);
    velocity[axis] = mRollLeft[axis] = 0;
}

std::optional<Vec2> ScrollView::PointInView(Vec2 screenPoint) const {
    const Ref<Camera> camera = CameraOf(*node);
    return content && camera ? ScreenToLocal(*content->Parent(), screenPoint, *camera) : std::nullopt;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Starts from where the finger was before this tick's movement, so that movement is not lost.
    const std::optional<Vec2> start = PointInView(event.position - event.delta);
    if (!start || !IsActiveAndEnabled()) return;
    mDrag = {event.pointerId, *start, content->AnchoredPosition()};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = PointInView(event.position);
    if (!point || !mDrag || mDrag->pointerId != event.pointerId) return;
    const Rect travel = Travel();
    // Reckoned from the start of the drag and not from the last position, so the content meets the
    // finger again after a pull past an end.
    const Vec2 wanted = mDrag->contentStart + *point - mDrag->pointerStart;
    const Vec2 allowed = glm::clamp(wanted, travel.Min(), travel.Max());
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis];
        if (elastic) position[axis] += Stretch(wanted[axis] - allowed[axis], content->Parent()->Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (mDrag && mDrag->pointerId == event.pointerId) mDrag.reset();
}

void ScrollView::OnDisable() {
    mDrag.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    if (!mDrag) {
        FollowWheel();
        Coast();
    } else if (inertia) {
        // Blending smooths the speed: from rest, two ticks at 1000 give 350 and then 577. A finger
        // that holds still before it lifts lets the velocity fade, so the content is not flung.
        const Vec2 latest = (content->AnchoredPosition() - mLastPosition) / Time::kDelta;
        velocity = glm::clamp(glm::mix(velocity, latest, kFollow), -kTopSpeed, kTopSpeed);
    }
    if (content->AnchoredPosition() == mLastPosition) return;
    onValueChanged.Raise(NormalizedPosition());
    // A listener may have moved it back.
    if (content) mLastPosition = content->AnchoredPosition();
}

void ScrollView::FollowWheel() {
    if (const float notches = Input::WheelTurn(); notches != 0) {
        const Ref<Node> hit = EventSystem::HitTest(Input::PointerPosition());
        // Only the scroll view found from the node under the pointer rolls, so nested ones do not
        // move together.
        if (hit && hit->GetInParents<ScrollView>().Get() == this)
            mRollLeft += (vertical ? Vec2(0, 1) : Vec2(-1, 0)) * notches * kNotchLength;
    }
    if (glm::length(mRollLeft) < kSnapDistance) return;
    const Rect travel = Travel();
    const Vec2 position = content->AnchoredPosition();
    // Cuts what is left to the way that remains, so turns past an end do not pile up. A notch of
    // 180 moves 45 in the first tick and leaves 135.
    mRollLeft = glm::clamp(position + mRollLeft, travel.Min(), travel.Max()) - position;
    // The clamp may have put a correction on the other axis, which the wheel must not move.
    mRollLeft[vertical ? 0 : 1] = 0;
    content->SetAnchoredPosition(position + mRollLeft * kRollShare);
    mRollLeft *= 1 - kRollShare;
}

void ScrollView::Coast() {
    const Rect travel = Travel();
    const Vec2 before = content->AnchoredPosition();
    Vec2 position = before;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (!Scrolls(axis) || std::abs(speed) < kRestSpeed) speed = 0;
        if (!Scrolls(axis)) continue;
        // The power makes the loss depend on time and not on the number of ticks: at 0.1, a tenth
        // of the speed is left after one second.
        if (speed != 0) speed *= std::pow(deceleration, Time::kDelta);
        position[axis] += speed * Time::kDelta;

        const float end = std::clamp(position[axis], travel.Min()[axis], travel.Max()[axis]);
        const float past = position[axis] - end;
        if (past == 0) continue;
        const bool springs = elastic && std::abs(past) > kSnapDistance;
        // Content let go 100 past an end is at 80 after a tick and 64 after two, until it is near
        // enough to snap. This needs no speed.
        position[axis] = springs ? end + past * kSpringBack : end;
        speed = springs ? speed * kBrake : 0;
    }
    // Rounding in Travel must not keep a resting view on the move.
    if (glm::length(position - before) > 0.01f) content->SetAnchoredPosition(position);
}

}  // namespace lk
