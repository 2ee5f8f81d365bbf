/*
 * Plays an Animator's states by name and passes handlers on to its OnComplete event.
 */
#include "game/frame/util/extensions.h"

#include "engine/animation/animator.h"

namespace lk::Ex {

TrackEntry Play(Ref<Animator> skeleton, const std::string& name, bool loop, int trackIndex) {
    // A looping "Walk" plays the state "WalkLoop", while the entry keeps the plain "Walk".
    if (!skeleton->Play(loop ? name + "Loop" : name, trackIndex)) return {};
    return {skeleton, trackIndex, name, loop};
}

void RegisterEvent(Ref<Animator> skeleton, Callback<const std::string&> handler) {
    skeleton->OnComplete.Add(std::move(handler));
}

void UnRegisterEvent(Ref<Animator> skeleton, const Callback<const std::string&>& handler) {
    skeleton->OnComplete.Remove(handler);
}

}  // namespace lk::Ex
