/*
 * Keeps one Pointer per finger and turns its touches into hover, press, drag and click events.
 * Each tick Dispatch drops the pointers of fingers that are gone and lets the others follow their
 * touch: a hit test, then Hover, Press, Move and Release as the phase demands. Climb picks the
 * handlers for each kind of event from the hit node upwards, and Send calls them. FollowHold
 * cancels all pointers when the overlay that holds the game changes. All of this shares sState,
 * which Clear resets.
 */
#include "engine/ui/event_system.h"

#include <map>

#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace lk {

LK_COMPONENT(EventSystem);

namespace {

using Handlers = std::vector<Ref<Component>>;
using Hook = void (PointerHandler::*)(const PointerEvent&);

PointerHandler* AsHandler(Ref<Component> component) {
    // Asked anew before each call, because an earlier handler may have destroyed or disabled this
    // one.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<PointerHandler*>(component.Get()) : nullptr;
}

// The enabled handlers from `start` upwards, up to and including those of the first node where one passes the test.
template <class Test>
Handlers Climb(Ref<Node> start, Test stopsHere) {
    Handlers handlers;
    bool stop = false;
    for (Ref<Node> node = start; node && !stop; node = node->Parent()) {
        for (Component* component : node->ComponentsView()) {
            const PointerHandler* handler = AsHandler(component);
            if (!handler) continue;
            handlers.push_back(component);
            stop |= std::invoke(stopsHere, *handler);
        }
    }
    return handlers;
}

bool Within(Ref<Node> node, Ref<Component> handler) { return node && handler && node->IsInside(handler->node); }

// One finger, from its press until the tick after it lifts.
class Pointer {
public:
    explicit Pointer(const Touch& touch)
        : mEvent{.pointerId = touch.fingerId, .position = touch.position, .pressPosition = touch.position} {}

    bool IsOverUI() const { return mOverUI; }

    void Follow(const Touch& touch) {
        mEvent.position = touch.position;
        mEvent.delta = touch.delta;
        // A resting finger keeps its last hover, even if the interface moves beneath it.
        if (touch.phase == TouchPhase::Stationary) return;
        const Ref<Node> hit = EventSystem::HitTest(touch.position);
        // Stored before any event goes out, so that what the handlers change does not alter the
        // answer of IsPointerOverUI.
        mOverUI = static_cast<bool>(hit);
        // Comes before Press, which takes its target from mEvent.hovered.
        Hover(hit);
        if (touch.phase == TouchPhase::Began) Press();
        if (touch.delta != Vec2(0)) Move();
        if (touch.IsLifted()) Release(touch.phase == TouchPhase::Canceled);
    }

    void Release(bool canceled) {
        mEvent.canceled = canceled;
        Handlers clicked = mPressed;
        // A click needs the finger to lift over the handler's node or something inside it.
        // Handlers that lost the press to a drag are no longer in mPressed and get none.
        std::erase_if(clicked, [&](Ref<Component> handler) { return canceled || !Within(mEvent.hovered, handler); });
        Send(std::exchange(mPressed, {}), &PointerHandler::OnPointerUp);
        Send(clicked, &PointerHandler::OnPointerClick);
        if (mEvent.dragging) EndDrag();
        // Hitting nothing makes every handler that was entered receive its exit.
        Hover({});
    }

private:
    void Send(const Handlers& handlers, Hook hook) const {
        for (const Ref<Component> each : handlers) {
            if (PointerHandler* handler = AsHandler(each)) Faults::Guard([&] { (handler->*hook)(mEvent); });
        }
    }

    void Hover(Ref<Node> hit) {
        mEvent.hovered = hit;
        // The test never passes, so the climb goes up to the root and a parent stays entered while
        // the finger is over its child.
        Handlers entering = Climb(hit, [](const PointerHandler&) { return false; });
        Handlers leaving = std::exchange(mEntered, entering);
        // Takes handlers that are in both lists out of both. From {A, B} to {C, B}, A is left, C
        // is entered and B hears nothing.
        std::erase_if(entering, [&](Ref<Component> handler) { return std::erase(leaving, handler) > 0; });
        Send(leaving, &PointerHandler::OnPointerExit);
        Send(entering, &PointerHandler::OnPointerEnter);
    }

    void Press() {
        if (!mEvent.hovered) return;
        mEvent.pressed = mEvent.hovered;
        mEvent.camera = CameraOf(*mEvent.pressed);
        mPressed = Climb(mEvent.pressed, &PointerHandler::TakesPresses);
        mDragged = Climb(mEvent.pressed, &PointerHandler::TakesDrags);
        // The climb also collects handlers that it passed on the way. The result of AsHandler
        // needs no check here, as Climb has just found them enabled and no event was sent since.
        std::erase_if(mDragged, [](Ref<Component> handler) { return !AsHandler(handler)->TakesDrags(); });
        Send(mPressed, &PointerHandler::OnPointerDown);
        Send(mDragged, &PointerHandler::OnInitializePotentialDrag);
    }

    void Move() {
        const bool farEnough = glm::length(mEvent.position - mEvent.pressPosition) >= EventSystem::kDragThreshold;
        // From a press at (100, 100), a finger at (118, 116) has gone about 24.08 points and
        // starts the drag. The straight distance counts, not the path. If the first drag handler
        // has been destroyed, no drag begins.
        if (!mEvent.dragging && farEnough && !mDragged.empty() && mDragged.front()) BeginDrag(mDragged.front()->node);
        if (mEvent.dragging) Send(mDragged, &PointerHandler::OnDrag);
    }

    void BeginDrag(Ref<Node> dragged) {
        mEvent.dragging = true;
        Handlers robbed = mPressed;
        // Handlers on the dragged node keep their press and can still be clicked; the others get a
        // canceled OnPointerUp now, and nothing when the finger lifts.
        std::erase_if(mPressed, [&](Ref<Component> handler) { return !handler || handler->node != dragged; });
        std::erase_if(robbed, [&](Ref<Component> handler) { return handler && handler->node == dragged; });
        mEvent.canceled = true;
        Send(robbed, &PointerHandler::OnPointerUp);
        // Reset at once, so that the drag's own events do not look canceled.
        mEvent.canceled = false;
        Send(mDragged, &PointerHandler::OnBeginDrag);
    }

    // Also reaches a handler that was switched off meanwhile, such as a list's cell that was dragged out of sight.
    void EndDrag() {
        for (const Ref<Component> each : std::exchange(mDragged, {})) {
            if (auto* handler = dynamic_cast<PointerHandler*>(each.Get()))
                Faults::Guard([&] { handler->OnEndDrag(mEvent); });
        }
    }

    PointerEvent mEvent;
    Handlers mEntered, mPressed, mDragged;
    bool mOverUI = false;
};

struct State {
    std::vector<Ref<EventSystem>> active;
    std::map<int, Pointer> pointers;
    // The instance id of the overlay that holds the game, or 0.
    int holder = 0;
} sState;

bool EventsFlow() { return !sState.active.empty() || Scenes::HeldFor(); }

void CancelAll() {
    // The map is emptied first, so handlers that run during the release find no pointers and
    // cannot disturb the loop.
    for (auto& [fingerId, pointer] : std::exchange(sState.pointers, {})) pointer.Release(true);
}

}  // namespace

Ref<EventSystem> EventSystem::Current() { return sState.active.empty() ? nullptr : sState.active.back(); }

void EventSystem::OnEnable() { sState.active.push_back(this); }
void EventSystem::OnDisable() { std::erase(sState.active, Ref(this)); }

bool EventSystem::IsPointerOverUI(int fingerId) {
    const auto pointer = sState.pointers.find(fingerId);
    return pointer != sState.pointers.end() && pointer->second.IsOverUI();
}

// Nothing is seen beside the game's frame, so a click on the desktop's backdrop touches nothing there either, not even
// a list's cell that hangs past the edge beyond a popup's mask.
Ref<Node> EventSystem::HitTest(Vec2 screenPoint) {
    const bool onScreen = Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(screenPoint);
    return EventsFlow() && onScreen ? FindTarget(screenPoint, Scenes::HeldFor()) : nullptr;
}

bool EventSystem::TapReaches(Ref<Node> target, Vec2 screenPoint) {
    // Stops at the nearest node with any enabled handler; the first one there stands for the
    // target.
    const Handlers wanted = Climb(target, [](const PointerHandler&) { return true; });
    if (wanted.empty()) return false;
    // Gathers what a real press would reach, so a target covered by something else counts as not
    // reached.
    const Handlers reached = Climb(HitTest(screenPoint), &PointerHandler::TakesPresses);
    return std::ranges::find(reached, wanted.front()) != reached.end();
}

// No finger or key carries over from the game to an overlay, or back.
void EventSystem::FollowHold() {
    const Ref<Node> overlay = Scenes::HeldFor();
    const int holder = overlay ? overlay->InstanceId() : 0;
    // Acts only when the holder changes; the id 0 stands for the game itself.
    if (std::exchange(sState.holder, holder) == holder) return;
    Input::Swallow();
    CancelAll();
}

void EventSystem::Dispatch() {
    if (!EventsFlow()) return CancelAll();
    std::erase_if(sState.pointers, [](const auto& entry) { return !Input::FindTouch(entry.first); });
    // Loops over a copy, so the list of touches may change while handlers run.
    for (const Touch& touch : std::vector(Input::Touches())) {
        // A new touch replaces what is left of an earlier one with the same finger id.
        if (touch.phase == TouchPhase::Began) sState.pointers.insert_or_assign(touch.fingerId, Pointer(touch));
        // A finger that came down while no events flowed presses nothing, but may still be over the interface.
        sState.pointers.try_emplace(touch.fingerId, touch).first->second.Follow(touch);
    }
    // Catches an overlay that a handler opened or closed in this very tick.
    FollowHold();
}

// Forgets the pointers without sending any up, exit or end of drag.
void EventSystem::Clear() { sState = {}; }

}  // namespace lk
