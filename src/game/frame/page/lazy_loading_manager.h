// Spreads small pieces of work, such as the cells of a list, over frames: one in each, in the order of asking. The
// queue and its runner outlive pages; each page renews only the pool of records.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace lk {

// One queued callback. A new record is free and not yet live.
struct LoadingRequest {
    bool isInPool = true;
    // Live: it will be answered. Cleared once it is cancelled.
    bool isResponse = false;
    Action callBack;
};

// Records for requests. Nothing ever adds one to `mPool`, so each request gets a fresh record and a stale handle
// never refers to another caller's request.
class RequestPool {
public:
    static constexpr int kLargest = 100;

    explicit RequestPool(int size = 0);

    // The first free record of the pool, or a new one, made live.
    std::shared_ptr<LoadingRequest> Spawn();
    // Frees the record when it is one of the pool's.
    void UnSpawn(const std::shared_ptr<LoadingRequest>& request);

private:
    std::vector<std::shared_ptr<LoadingRequest>> mPool;
};

// The runner: on an object of its own that outlives pages, it answers one request in each frame.
class LazyLoading : public Component {
public:
    void OnUpdate() override;
};

class LazyLoadingManager {
public:
    using Request = std::shared_ptr<LoadingRequest>;

    static LazyLoadingManager& Instance();

    // A new pool of that size, and the runner when there is none yet.
    void Init(int defaultSize);
    // An empty callback is a fault, and gets no request.
    Request RegisterRequest(Action callBack);
    // Harmless for a request that has already run. Nothing for no request.
    void UnRegisterRequest(const Request& request);
    // The first live request of the queue, which it leaves; the cancelled ones before it are dropped.
    Request ResponseRequest();
    // The runner's step: answers one request, then gives back the records answered or cancelled since the last.
    void RunFrame();

private:
    std::deque<Request> mRequestQueue;
    std::vector<Request> mReleaseList;
    RequestPool mPool;
    Ref<Node> mRunner;
};

}  // namespace lk
