/*
 * Starts states by name and leaves the waiting for a clip's end to AnimatorOverCallMgr, which
 * holds the callbacks.
 */
#include "game/frame/animation/animator_controller.h"

#include "engine/core/log.h"
#include "game/frame/animation/animator_over_call_mgr.h"

namespace lk {

LK_COMPONENT(AnimatorController);

namespace AnimatorExtend {

void Play(Ref<Animator> animator, const std::string& name, Action action, int layout, float normalizedTime) {
    if (animator && animator->Play(name, layout, normalizedTime)) {
        AnimatorOverCallMgr::I().AddListener(animator, std::move(action));
    } else {
        // A null animator comes here too. The action runs before Play returns, so a sequence that
        // waits for it goes on without the animation.
        action();
        Log::Error("没有：{}帧动画", name);
    }
}

void AddListener(Ref<Animator> animator) { AnimatorOverCallMgr::I().AddListener(animator, Action()); }

void AddOverCall(Ref<Animator> animator, Callback<int, const std::string&> action) {
    AnimatorOverCallMgr::I().AddListener(animator, std::move(action));
}

void RemoveOverCall(Ref<Animator> animator, const Callback<int, const std::string&>& action) {
    AnimatorOverCallMgr::I().RemoveListener(animator, action);
}

}  // namespace AnimatorExtend
}  // namespace lk
