// Objects that can die while others still know them, and the weak handle through which they are known.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/names.h"

namespace lk {

// The base of nodes and components, and of any plain class that wants to own callbacks. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Positive, and never used again in this run.
    int InstanceId() const { return static_cast<int>(mHandle.generation); }
    bool IsAlive() const { return mHandle.Resolve() != nullptr; }

    // A slot of the object table, and the id of the object that was in it when the handle was made.
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        Object* Resolve() const { return sSlots[slot].generation == generation ? sSlots[slot].object : nullptr; }
        bool operator==(const Handle&) const = default;
    };
    Handle GetHandle() const { return mHandle; }

protected:
    // Empties every handle. The memory may live on, so that a callback can destroy its own object.
    void Retire();

private:
    friend class World;

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;
    static Slot* sSlots;

    Handle mHandle;
};

[[noreturn]] void ThrowEmptyRef(std::string_view typeName);

// A weak handle. It tests as empty once its object is destroyed; using an empty one throws, which the frame loop
// reports as a fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mHandle(object ? object->GetHandle() : Object::Handle{}) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(Ref<U> other) : mHandle(other.GetHandle()) {}

    explicit operator bool() const { return mHandle.Resolve() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowEmptyRef(TypeName<T>());
        return *object;
    }

    // Null when empty. Never keep the pointer past the current call.
    T* Get() const { return static_cast<T*>(mHandle.Resolve()); }
    Object::Handle GetHandle() const { return mHandle; }

    // Empty when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All empty handles are equal.
    friend bool operator==(Ref a, Ref b) { return a.mHandle.Resolve() == b.mHandle.Resolve(); }

private:
    Object::Handle mHandle;
};

}  // namespace lk
