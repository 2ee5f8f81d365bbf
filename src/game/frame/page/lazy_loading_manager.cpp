#include "game/frame/page/lazy_loading_manager.h"

namespace lk {

namespace {

class LazyLoading : public Component {
public:
    void OnUpdate() override { LazyLoadingManager::Instance().ResponseRequest(); }
};

}  // namespace

LazyLoadingManager& LazyLoadingManager::Instance() {
    static LazyLoadingManager instance;
    return instance;
}

void LazyLoadingManager::Init() {
    if (mRunner) return;
    mRunner = Node::Create("LazyLoading");
    mRunner->KeepAcrossScenes();
    mRunner->Add<LazyLoading>();
}

LazyLoadingManager::Request LazyLoadingManager::RegisterRequest(Action callBack) {
    return mRequestQueue.emplace_back(std::make_shared<LoadingRequest>(std::move(callBack)));
}

void LazyLoadingManager::UnRegisterRequest(const Request& request) {
    if (const auto queued = request.lock()) queued->callBack = nullptr;
}

void LazyLoadingManager::ResponseRequest() {
    while (!mRequestQueue.empty()) {
        const Action callBack = mRequestQueue.front()->callBack;
        mRequestQueue.pop_front();
        if (callBack) return callBack();
    }
}

}  // namespace lk
