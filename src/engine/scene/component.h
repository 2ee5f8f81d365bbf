// A component gives a node its behaviour.
//
//     class LeaveTip : public PopupWindowBase {
//     public:
//         void Describe(Fields& f) override {
//             PopupWindowBase::Describe(f);
//             f("yesBtn", yesBtn);
//         }
//         void OnCreate() override;
//
//     private:
//         Ref<Node> yesBtn;
//     };
//
//     LK_COMPONENT(LeaveTip);  // In the source file: lets templates name it.
#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace lk {

class Fields;
class Node;
struct ComponentType;

class Component : public Object {
public:
    // The node that carries it; set before OnCreate.
    Ref<Node> node;

    // Lists the fields that templates store and clones copy.
    virtual void Describe(Fields&) {}

    // Inside Add, Instantiate or Clone, active or not, once all stored fields are set. Children come before parents.
    virtual void OnCreate() {}
    // Whenever it starts or ceases to be enabled on a node that is active in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first update.
    virtual void OnStart() {}
    // Each tick while active and enabled, in this order. Routines and tweens run between the first two.
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    // Handles to it and to everything that dies with it are still good here.
    virtual void OnDestroy() {}

    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // From Node::Send, Scenes::Broadcast and animation events.
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*argument*/) {}

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return mRunning; }

    // Removes the component alone, at the end of the tick.
    void Destroy();
    void DestroyNow();

    RoutineHandle Start(Routine routine) { return Routines::Start(this, std::move(routine)); }
    RoutineHandle After(float delay, Action action) { return Start(Routines::After(delay, std::move(action))); }
    RoutineHandle Every(float delay, float interval, Action action) {
        return Start(Routines::Every(delay, interval, std::move(action)));
    }
    void StopAllRoutines() { Routines::StopAll(this); }

    const ComponentType& Type() const { return *mType; }

private:
    friend class World;

    const ComponentType* mType = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mStarted = false;
    bool mDying = false;
};

// A per-tick hook that a class of components leaves as it is in Component, and that the engine therefore never calls.
// A hook that cannot be named from here (declared private, say) counts as overridden.
template <class Hook>
concept IsComponentsOwnHook = std::same_as<Hook, void (Component::*)()>;
template <class T>
concept InheritsOnUpdate = IsComponentsOwnHook<decltype(&T::OnUpdate)>;
template <class T>
concept InheritsOnAnimate = IsComponentsOwnHook<decltype(&T::OnAnimate)>;
template <class T>
concept InheritsOnLateUpdate = IsComponentsOwnHook<decltype(&T::OnLateUpdate)>;

// What the engine knows about a class of components.
struct ComponentType {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    // Which per-tick hooks it overrides; the others are never called.
    bool updates, animates, lateUpdates;

    template <class T>
    static const ComponentType& Of() {
        static constexpr ComponentType type{TypeName<T>(),
                                            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                            !InheritsOnUpdate<T>, !InheritsOnAnimate<T>, !InheritsOnLateUpdate<T>};
        return type;
    }

    static bool Register(const ComponentType& type);
    // Null when no component is registered under that name.
    static const ComponentType* Find(std::string_view name);
};

}  // namespace lk

#define LK_JOIN_(a, b) a##b
#define LK_JOIN(a, b) LK_JOIN_(a, b)
#define LK_COMPONENT(Class)                                             \
    [[maybe_unused]] static const bool LK_JOIN(kRegistered, __LINE__) = \
        ::lk::ComponentType::Register(::lk::ComponentType::Of<Class>())
