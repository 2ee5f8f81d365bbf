/*
 * Attaches click and drag handlers to a node's pointer relay. The click overload with a sound
 * wraps its callback and hands it to the plain one, so both drop clicks that end a drag. A tracked
 * drag starts at the relay's press event, but DragManager then follows the finger. CanClick stands
 * apart and keeps its times per key for as long as the program runs.
 */
#include "game/frame/input/clicks.h"

#include <map>

#include "engine/core/faults.h"
#include "engine/time/time.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/input/drag_manager.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"

namespace lk::GameUtil {

namespace {

Ondrel::DragCallback Both(Ondrel::DragCallback first, Ondrel::DragCallback second) {
    return {kNoOwner, [first, second](Vec3 point, Ref<Node> owner) {
                first(point, owner);
                second(point, owner);
            }};
}

}  // namespace

void AddClickEvent(Ref<Node> node, ClickCallback clickCallback, bool enable) {
    if (!node) return Faults::Note("A click was to be heard on a node that is not there");
    const Ref<EventTriggerListener> relay = EventTriggerListener::Get(node);
    relay->OnClick.Add(clickCallback.GetOwner(), [clickCallback](Ref<Node> clicked, const PointerEvent& event) {
        event.dragging ? print("is dragging cancel click event!") : clickCallback(clicked, event);
    });
    // The relay is shared by the node's handlers, so the latest call decides for those added
    // earlier too.
    relay->SetEnabled(enable);
}

void AddClickEvent(Ref<Node> node, ClickCallback clickCallback, std::string soundName, float delay) {
    const Action sound(kNoOwner, [soundName] { Common::PlaySoundEffect(soundName); });
    const auto click = [=](Ref<Node> clicked, const PointerEvent& event) {
        // Without a delay the sound is asked for before the callback runs, so it comes first even
        // if the callback does much.
        if (delay == 0) {
            sound();
        } else {
            DelayCall(delay, sound);
        }
        clickCallback(clicked, event);
    };
    // Keeps the owner of the caller's callback rather than making the wrapper ownerless.
    AddClickEvent(node, {clickCallback.GetOwner(), click});
}

void DestroyClickEvent(Ref<Node> node) {
    if (const auto relay = node ? node->Get<EventTriggerListener>() : nullptr) relay->DestroyNow();
}

Ref<EventTriggerListener> AddTouchEventX(Ref<Node> node, TouchCallbacks callbacks) {
    if (!node) return {};
    const Ref<EventTriggerListener> relay = EventTriggerListener::Get(node);
    relay->OnDown.Add(node, [callbacks](Ref<Node> pressed, const PointerEvent& event) {
        // DragManager tells of the end before the click, so a tap hears TouchUp, DragEnd and then
        // Click.
        Ondrel::DragManager::Instance->SetDragInfo({
            .fingerID = event.pointerId,
            .onPointDownCallBack = Both(callbacks.DragBegin, callbacks.TouchDown),
            .onPointClickCallBack = callbacks.Click,
            .onDragCallBack = callbacks.DragMove,
            .onEndDragCallBack = Both(callbacks.TouchUp, callbacks.DragEnd),
            .ownerGo = pressed,
        });
    });
    return relay;
}

bool CanClick(const std::string& key, float seconds) {
    static std::map<std::string, double> lastClicks;
    const auto [last, isFirst] = lastClicks.try_emplace(key);
    // A refusal leaves the stored time alone. With 0.5 seconds, a click passed at 10.0 refuses one
    // at 10.4, yet 10.6 passes.
    if (!isFirst && Time::Real() - last->second <= seconds) return false;
    last->second = Time::Real();
    return true;
}

}  // namespace lk::GameUtil
