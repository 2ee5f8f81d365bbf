// An ordered list of callbacks that are called together.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/faults.h"

namespace lk {

// Subscriptions end with their owner, so nobody needs to unsubscribe on destruction. A handler that is removed during
// a raise is not called any more; one that is added waits for the next raise. A handler may destroy the event itself.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // The answer can be handed to Remove.
    Handler Add(Handler handler) {
        RemoveIf([](const Handler& h) { return !h; });
        if (handler) mHandlers.push_back(std::make_shared<Handler>(handler));
        return handler;
    }
    template <class O, class F>
    Handler Add(O owner, F function) {
        return Add(Handler(owner, std::move(function)));
    }

    void Remove(const Handler& handler) {
        RemoveIf([&](const Handler& h) { return h == handler; });
    }
    void RemoveOwnedBy(Owner owner) {
        RemoveIf([&](const Handler& h) { return h.GetOwner() == owner; });
    }
    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    bool HasHandlers() const {
        for (const auto& handler : mHandlers) {
            if (*handler) return true;
        }
        return false;
    }

    // A handler that throws is a fault; the rest still run.
    void Raise(Args... args) const {
        for (const auto& handler : std::vector(mHandlers)) {
            Faults::Guard([&] { (*handler)(args...); });
        }
    }

private:
    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(mHandlers, [&](const auto& handler) {
            if (!test(*handler)) return false;
            *handler = nullptr;
            return true;
        });
    }

    std::vector<std::shared_ptr<Handler>> mHandlers;
};

}  // namespace lk
