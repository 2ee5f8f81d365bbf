// A result that arrives now or on a later frame.
#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"

namespace lk {

// Copies share one outcome, and only the first Resolve or Reject counts. Handlers that are added to a settled promise
// run at once. A routine can `co_await` it and then look at Value().
template <class T>
class Promise {
public:
    static Promise Resolved(T value) {
        Promise promise;
        promise.Resolve(std::move(value));
        return promise;
    }
    static Promise Rejected(std::string error) {
        Promise promise;
        promise.Reject(std::move(error));
        return promise;
    }

    void Resolve(T value) const {
        if (IsDone()) return;
        mState->value = std::move(value);
        Settle(mState);
    }
    void Reject(std::string error) const {
        if (IsDone()) return;
        mState->error = std::move(error);
        Settle(mState);
    }

    Promise Then(Callback<const T&> handler) const {
        if (!IsDone()) mState->resolved.Add(handler);
        if (mState->value) handler(*mState->value);
        return *this;
    }
    Promise Catch(Callback<const std::string&> handler) const {
        if (!IsDone()) mState->rejected.Add(handler);
        if (mState->error) handler(*mState->error);
        return *this;
    }

    // Gives `other` this promise's outcome.
    void Forward(Promise other) const {
        Then({kNoOwner, [other](const T& value) { other.Resolve(value); }});
        Catch({kNoOwner, [other](const std::string& error) { other.Reject(error); }});
    }

    bool IsDone() const { return mState->value || mState->error; }
    const std::optional<T>& Value() const { return mState->value; }
    const std::optional<std::string>& Error() const { return mState->error; }

private:
    struct State {
        std::optional<T> value;
        std::optional<std::string> error;
        Event<const T&> resolved;
        Event<const std::string&> rejected;
    };

    static void Settle(std::shared_ptr<State> state) {
        if (state->value) state->resolved.Raise(*state->value);
        if (state->error) state->rejected.Raise(*state->error);
        state->resolved.Clear();
        state->rejected.Clear();
    }

    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace lk
