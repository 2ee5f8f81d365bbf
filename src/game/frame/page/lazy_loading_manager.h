// Spreads small pieces of work, such as the cells of a list, over frames: one in each, in the order of asking.
// Requests are shared records, so no pool of them is kept; the runner is a node that ticks this manager.
#pragma once

#include <deque>

#include "engine/scene/node.h"

namespace lk {

struct LoadingRequest {
    // Empty once it is cancelled.
    Action callBack;
};

class LazyLoadingManager {
public:
    // Empty once the request has had its turn.
    using Request = std::weak_ptr<LoadingRequest>;

    static LazyLoadingManager& Instance();

    // Makes sure that the runner exists.
    void Init();
    Request RegisterRequest(Action callBack);
    void UnRegisterRequest(const Request& request);
    // Runs the first request that is neither cancelled nor orphaned.
    void ResponseRequest();

private:
    std::deque<std::shared_ptr<LoadingRequest>> mRequestQueue;
    Ref<Node> mRunner;
};

}  // namespace lk
