#include "engine/input/input.h"

#include <deque>
#include <map>

namespace lk::Input {

namespace {

struct Happening {
    enum class Kind { Down, Move, Up, Wheel, Cancel, KeyDown, KeyUp, Text };
    Kind kind;
    int source = 0;
    Vec2 position{0};
    Key key = Key::Escape;
    float notches = 0;
    std::string text;
};
using Kind = Happening::Kind;

struct State {
    std::deque<Happening> queue;
    std::vector<Touch> touches;
    std::map<int, int> fingerOfSource;
    std::map<Key, Kind> keyChanges;
    std::map<Key, bool> keysHeld;
    Vec2 pointer{0};
    float wheelTurn = 0;
    std::string typed;
} sState;

Touch* Listed(int fingerId) {
    const auto found = std::ranges::find(sState.touches, fingerId, &Touch::fingerId);
    return found == sState.touches.end() ? nullptr : &*found;
}

void AgeTouches() {
    std::erase_if(sState.fingerOfSource, [](const auto& entry) { return Listed(entry.second)->IsLifted(); });
    std::erase_if(sState.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : sState.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
}

void BeginTouch(const Happening& down) {
    int fingerId = 0;
    while (Listed(fingerId)) ++fingerId;
    sState.touches.push_back({.fingerId = fingerId, .position = down.position});
    sState.fingerOfSource[down.source] = fingerId;
}

bool ApplyPointer(const Happening& event) {
    const auto known = sState.fingerOfSource.find(event.source);
    if (known == sState.fingerOfSource.end()) {
        if (sState.touches.empty()) sState.pointer = event.position;
        if (event.kind == Kind::Down) BeginTouch(event);
        return true;
    }
    Touch& touch = *Listed(known->second);
    if (touch.phase == TouchPhase::Began || touch.IsLifted()) return false;
    if (event.position != touch.position) touch.phase = TouchPhase::Moved;
    if (event.kind == Kind::Up) touch.phase = TouchPhase::Ended;
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    return true;
}

bool CancelTouches() {
    if (std::ranges::count(sState.touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : sState.touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

// False when it has to wait for the next tick.
bool Apply(const Happening& event) {
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: return sState.keyChanges.emplace(event.key, event.kind).second;
        case Kind::Wheel: sState.wheelTurn += event.notches; return true;
        case Kind::Cancel: return CancelTouches();
        case Kind::Text: sState.typed += event.text; return true;
        default: return ApplyPointer(event);
    }
}

bool KeyChanged(Key key, Kind how) {
    const auto change = sState.keyChanges.find(key);
    return change != sState.keyChanges.end() && change->second == how;
}

}  // namespace

const std::vector<Touch>& Touches() { return sState.touches; }
int TouchCount() { return static_cast<int>(sState.touches.size()); }

std::optional<Touch> FindTouch(int fingerId) {
    const Touch* touch = Listed(fingerId);
    return touch ? std::optional(*touch) : std::nullopt;
}

Vec2 PointerPosition() { return sState.pointer; }
bool PointerWentDown() { return Listed(0) && Listed(0)->phase == TouchPhase::Began; }
bool IsPointerHeld() { return Listed(0) && !Listed(0)->IsLifted(); }
bool PointerWentUp() { return Listed(0) && Listed(0)->IsLifted(); }
float WheelTurn() { return sState.wheelTurn; }

const std::string& TypedText() { return sState.typed; }

bool KeyWentDown(Key key) { return KeyChanged(key, Kind::KeyDown); }
bool IsKeyHeld(Key key) { return sState.keysHeld[key]; }
bool KeyWentUp(Key key) { return KeyChanged(key, Kind::KeyUp); }

void QueuePointerDown(Vec2 position, int source) { sState.queue.push_back({Kind::Down, source, position}); }
void QueuePointerMove(Vec2 position, int source) { sState.queue.push_back({Kind::Move, source, position}); }
void QueuePointerUp(Vec2 position, int source) { sState.queue.push_back({Kind::Up, source, position}); }
void QueueWheel(float notches) { sState.queue.push_back({.kind = Kind::Wheel, .notches = notches}); }
void QueueCancel() { sState.queue.push_back({Kind::Cancel}); }
void QueueKey(Key key, bool down) { sState.queue.push_back({.kind = down ? Kind::KeyDown : Kind::KeyUp, .key = key}); }
void QueueText(std::string_view utf8) { sState.queue.push_back({.kind = Kind::Text, .text = std::string(utf8)}); }

void Swallow() {
    sState.touches.clear();
    sState.fingerOfSource.clear();
    sState.keysHeld.clear();
    sState.keyChanges.clear();
}

void DropWaitingPointer() {
    std::erase_if(sState.queue, [](const Happening& event) {
        return event.kind == Kind::Down || event.kind == Kind::Move || event.kind == Kind::Up ||
               event.kind == Kind::Wheel;
    });
}

void BeginTick() {
    AgeTouches();
    sState.wheelTurn = 0;
    sState.typed.clear();
    sState.keyChanges.clear();
    while (!sState.queue.empty() && Apply(sState.queue.front())) sState.queue.pop_front();
    for (const auto& [key, change] : sState.keyChanges) sState.keysHeld[key] = change == Kind::KeyDown;
    if (const Touch* first = Listed(0)) sState.pointer = first->position;
}

void Clear() { sState = {}; }

}  // namespace lk::Input
