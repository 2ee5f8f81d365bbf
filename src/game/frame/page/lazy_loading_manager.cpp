/*
 * Queues callbacks as shared records and runs the first live one in a frame. RegisterRequest
 * returns the same record that it queues, so a cancel only clears a flag, which the queue sees
 * when the record reaches the front. The runner's OnUpdate drives RunFrame, which calls one
 * callback and then passes the finished records to the pool.
 */
#include "game/frame/page/lazy_loading_manager.h"

#include <algorithm>

#include "engine/core/faults.h"

namespace lk {

void LazyLoading::OnUpdate() { LazyLoadingManager::Instance().RunFrame(); }

// The bounds keep a negative size from becoming a huge unsigned capacity: -3 reserves 0 and 250
// reserves 100. This sets capacity only, so the pool starts without records.
RequestPool::RequestPool(int size) { mPool.reserve(std::clamp(size, 0, kLargest)); }

std::shared_ptr<LoadingRequest> RequestPool::Spawn() {
    const auto free = std::ranges::find_if(mPool, [](const auto& request) { return request->isInPool; });
    std::shared_ptr<LoadingRequest> request = free == mPool.end() ? std::make_shared<LoadingRequest>() : *free;
    request->isInPool = false;
    request->isResponse = true;
    return request;
}

void RequestPool::UnSpawn(const std::shared_ptr<LoadingRequest>& request) {
    if (std::ranges::find(mPool, request) == mPool.end()) return;
    request->isInPool = true;
    request->isResponse = false;
    request->callBack = nullptr;
}

LazyLoadingManager& LazyLoadingManager::Instance() {
    static LazyLoadingManager instance;
    return instance;
}

void LazyLoadingManager::Init(int defaultSize) {
    mPool = RequestPool(defaultSize);
    // A second runner would answer a second request in the same frame.
    if (mRunner) return;
    mRunner = Node::Create("LazyLoading");
    mRunner->KeepAcrossScenes();
    mRunner->Add<LazyLoading>();
}

LazyLoadingManager::Request LazyLoadingManager::RegisterRequest(Action callBack) {
    if (!callBack) {
        Faults::Note("A deferred request needs a callback");
        return nullptr;
    }
    Request request = mPool.Spawn();
    request->callBack = std::move(callBack);
    return mRequestQueue.emplace_back(std::move(request));
}

void LazyLoadingManager::UnRegisterRequest(const Request& request) {
    if (!request) return;
    request->isResponse = false;
    mReleaseList.push_back(request);
}

LazyLoadingManager::Request LazyLoadingManager::ResponseRequest() {
    // With A cancelled and B and C live, A is dropped, B is returned and C stays queued.
    while (!mRequestQueue.empty()) {
        Request request = std::move(mRequestQueue.front());
        mRequestQueue.pop_front();
        if (request->isResponse) return request;
    }
    return nullptr;
}

// A request whose owner has died still has its turn; only its callback does nothing.
void LazyLoadingManager::RunFrame() {
    if (const Request request = ResponseRequest()) {
        const Action callBack = request->callBack;
        callBack();
        mReleaseList.push_back(request);
    }
    for (const Request& released : std::exchange(mReleaseList, {})) mPool.UnSpawn(released);
}

}  // namespace lk
