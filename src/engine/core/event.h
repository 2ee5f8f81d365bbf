// An ordered list of callbacks that are called together.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/faults.h"

namespace lk {

// Subscriptions end with their owner, so nobody needs to unsubscribe on destruction. A raise calls the handlers as they
// stood when it began: one removed meanwhile is still called, unless its owner has died; one added waits for the next
// raise. A handler may destroy the event itself.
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
        std::erase_if(mHandlers, [](const Handler& h) { return !h; });
        if (handler) mHandlers.push_back(handler);
        return handler;
    }
    template <class O, class F>
    Handler Add(O owner, F function) {
        return Add(Handler(owner, std::move(function)));
    }

    // The latest of the subscriptions equal to it; the earlier ones stay.
    void Remove(const Handler& handler) {
        const auto latest = std::find(mHandlers.rbegin(), mHandlers.rend(), handler);
        if (latest != mHandlers.rend()) mHandlers.erase(std::next(latest).base());
    }
    void RemoveOwnedBy(Owner owner) {
        std::erase_if(mHandlers, [&](const Handler& h) { return h.GetOwner() == owner; });
    }
    void Clear() { mHandlers.clear(); }

    bool HasHandlers() const {
        return std::ranges::any_of(mHandlers, [](const Handler& h) { return static_cast<bool>(h); });
    }

    // A handler that throws is a fault; the rest still run.
    void Raise(Args... args) const {
        for (const Handler& handler : std::vector(mHandlers)) {
            Faults::Guard([&] { handler(args...); });
        }
    }

private:
    std::vector<Handler> mHandlers;
};

namespace detail {
template <class Delegate>
struct EventOfDelegate;
template <class... Args>
struct EventOfDelegate<Callback<Args...>> {
    using type = Event<Args...>;
};
}  // namespace detail

// The event whose handlers are of a named callback type: `EventOf<RewardedVideoCallbackDelegate> OnRewardedVideoStart;`
template <class Delegate>
using EventOf = typename detail::EventOfDelegate<Delegate>::type;

}  // namespace lk
