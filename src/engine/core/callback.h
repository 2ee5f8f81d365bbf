// A function that is kept for later, together with the object whose life it depends on.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace lk {

// The owner of a callback that captures nothing that can dangle (only values and Refs).
inline constexpr struct NoOwner {
} kNoOwner;

// Who a callback belongs to: an object, or nobody.
class Owner {
public:
    Owner(NoOwner) {}
    Owner(const Object* object) : Owner(object ? object->GetHandle() : Object::Handle{}) {}
    template <class T>
    Owner(Ref<T> object) : Owner(object.GetHandle()) {}

    bool IsAlive() const { return !mOwned || mHandle.Resolve(); }
    // Null for nobody, and for the dead.
    Object* Get() const { return mHandle.Resolve(); }
    bool operator==(const Owner&) const = default;

private:
    explicit Owner(Object::Handle handle) : mHandle(handle), mOwned(true) {}

    Object::Handle mHandle;
    bool mOwned = false;
};

// Calling an empty callback, or one whose owner has died, does nothing. A lambda that captures must name its owner,
// so `this` can never dangle:
//
//     DelayCall(0.2f, {this, [this] { Close(); }});
//     DelayCall(0.2f, {this, &Popup::Close});
//     DelayCall(0.2f, {guest, [guest] { guest->Leave(); }});
//
// The function may take all of the arguments or none. Copies of one callback compare equal.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) &&
                (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)
    Callback(F captureless) : Callback(kNoOwner, captureless) {}

    template <class F>
        requires(!std::is_member_pointer_v<F>) && (std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>)
    Callback(Owner owner, F function)
        : mOwner(owner),
          mFunction(std::make_shared<Function>([f = std::move(function)]([[maybe_unused]] Args... args) mutable {
              if constexpr (std::is_invocable_v<F&, Args...>) {
                  f(std::forward<Args>(args)...);
              } else {
                  f();
              }
          })) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : Callback(Owner(owner), std::bind_front(method, owner)) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Ref<T> owner, Method method) : Callback(&*owner, method) {}

    explicit operator bool() const { return mFunction && mOwner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = mFunction;  // The function may overwrite the callback that holds it.
        (*running)(std::forward<Args>(args)...);
    }

    Owner GetOwner() const { return mOwner; }
    bool operator==(const Callback& other) const { return mFunction == other.mFunction; }

private:
    using Function = std::function<void(Args...)>;

    Owner mOwner = kNoOwner;
    std::shared_ptr<Function> mFunction;
};

using Action = Callback<>;

}  // namespace lk
