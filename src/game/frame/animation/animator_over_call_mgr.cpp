/*
 * Carries the end of a clip to those who wait for it: the clip's event reaches the relay on the
 * animator's node, which passes its key to the manager, and the manager raises that node's
 * callbacks. The key comes from the node's instance id, so a relay still finds its entry when the
 * entry is made anew after ClearAll.
 */
#include "game/frame/animation/animator_over_call_mgr.h"

#include "engine/core/log.h"

namespace lk {

void AnimatorOverCall::OverCall() { AnimatorOverCallMgr::I().HandleEvent(instanceID); }

void AnimatorOverCall::OnMessage(std::string_view name, const std::any&) {
    if (name == AnimatorOverCallMgr::kEventName) OverCall();
}

void AnimatorOverCall::OnDestroy() { AnimatorOverCallMgr::I().RemoveHandleEvent(instanceID); }

AnimatorOverCallMgr& AnimatorOverCallMgr::I() {
    static AnimatorOverCallMgr instance;
    return instance;
}

void AnimatorOverCallMgr::AddListener(Ref<Animator> animator, Action call) {
    Event<>& pending = Prepare(animator).onOver;
    pending.Remove(call);
    pending.Add(std::move(call));
}

void AnimatorOverCallMgr::AddListener(Ref<Animator> animator, LayerCallback call) {
    RemoveListener(animator, call);
    Prepare(animator).onOverByState.Add(std::move(call));
}

void AnimatorOverCallMgr::RemoveListener(Ref<Animator> animator, const LayerCallback& call) {
    const auto found = callManager.find(KeyOf(*animator));
    if (found != callManager.end()) found->second->onOverByState.Remove(call);
}

void AnimatorOverCallMgr::HandleEvent(const std::string& key) {
    const auto found = callManager.find(key);
    if (found == callManager.end()) return;
    // A callback may switch the page, which forgets the element.
    const std::shared_ptr<AnimatorCallElement> element = found->second;
    DoOver(*element);
}

void AnimatorOverCallMgr::DoOver(AnimatorCallElement& element) {
    // The animator is checked before each layer, because a callback may have destroyed it.
    for (int layer = 0; layer < Animator::kLayerCount && element.animator; ++layer) {
        element.onOverByState.Raise(layer, element.animator->CurrentState(layer));
    }
    if (!element.onOver.HasHandlers()) return;
    Log::Info("onOver");
    // The list is emptied before it is raised, so a callback that plays the next clip waits for
    // that clip's end and is not called again in this round.
    std::exchange(element.onOver, {}).Raise();
}

void AnimatorOverCallMgr::CheckEvent(const Animator& animator, const std::string& key) {
    // The relay doubles as the mark that the clips are prepared, so the walk below is done once
    // for a node.
    if (animator.node->Get<AnimatorOverCall>()) return;
    animator.node->Add<AnimatorOverCall>()->SetInstanceID(key);
    for (const Asset<AnimationClip>& clip : animator.Clips()) {
        if (!clip) continue;
        if (std::ranges::count(clip->events, kEventName, &AnimationEvent::message) > 0) return;
        clip->events.push_back({clip->length, std::string(kEventName)});
    }
}

AnimatorOverCallMgr::AnimatorCallElement& AnimatorOverCallMgr::Prepare(Ref<Animator> animator) {
    const std::string key = KeyOf(*animator);
    std::shared_ptr<AnimatorCallElement>& element = callManager[key];
    if (!element) element = std::make_shared<AnimatorCallElement>(animator);
    CheckEvent(*animator, key);
    return *element;
}

}  // namespace lk
