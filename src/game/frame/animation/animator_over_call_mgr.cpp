#include "game/frame/animation/animator_over_call_mgr.h"

namespace lk {

namespace {

// On the animator's node: hears the clips' event.
class AnimatorOverCall : public Component {
public:
    void OnMessage(std::string_view name, const std::any&) override {
        if (name == AnimatorOverCallMgr::kEventName) AnimatorOverCallMgr::I().HandleEvent(node->InstanceId());
    }
    void OnDestroy() override { AnimatorOverCallMgr::I().RemoveHandleEvent(node->InstanceId()); }
};

// Clips are shared between animators, so any of them may have the event already.
void AddEndEvents(const Animator& animator) {
    for (const Asset<AnimationClip>& clip : animator.Clips()) {
        if (!clip || std::ranges::count(clip->events, AnimatorOverCallMgr::kEventName, &AnimationEvent::message) > 0)
            continue;
        clip->events.push_back({clip->length, std::string(AnimatorOverCallMgr::kEventName)});
    }
}

}  // namespace

AnimatorOverCallMgr& AnimatorOverCallMgr::I() {
    static AnimatorOverCallMgr instance;
    return instance;
}

void AnimatorOverCallMgr::AddListener(Ref<Animator> animator, Action call) {
    Event<>& pending = Prepare(animator).onOver;
    pending.Remove(call);
    pending.Add(std::move(call));
}

void AnimatorOverCallMgr::AddLayerListener(Ref<Animator> animator, LayerCallback call) {
    RemoveListener(animator, call);
    Prepare(animator).onOverByState.Add(std::move(call));
}

void AnimatorOverCallMgr::RemoveListener(Ref<Animator> animator, const LayerCallback& call) {
    const auto found = callManager.find(animator->node->InstanceId());
    if (found != callManager.end()) found->second->onOverByState.Remove(call);
}

void AnimatorOverCallMgr::HandleEvent(int key) {
    const auto found = callManager.find(key);
    if (found == callManager.end()) return;
    // A callback may switch the page, which forgets the element.
    const std::shared_ptr<AnimatorCallElement> element = found->second;
    for (int layer = 0; layer < Animator::kLayerCount && element->animator; ++layer) {
        element->onOverByState.Raise(layer, element->animator->CurrentState(layer));
    }
    std::exchange(element->onOver, {}).Raise();
}

AnimatorOverCallMgr::AnimatorCallElement& AnimatorOverCallMgr::Prepare(Ref<Animator> animator) {
    if (!animator->node->Get<AnimatorOverCall>()) {
        animator->node->Add<AnimatorOverCall>();
        AddEndEvents(*animator);
    }
    std::shared_ptr<AnimatorCallElement>& element = callManager[animator->node->InstanceId()];
    if (!element) element = std::make_shared<AnimatorCallElement>(animator);
    return *element;
}

}  // namespace lk
