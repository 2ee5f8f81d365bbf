// Plays an animator's state by name and calls back, once, at the next end of any of that animator's clips. A pending
// callback survives a change of state, but not a page switch. For a state that does not exist it runs at once.
#pragma once

#include "engine/animation/animator.h"

namespace lk {

namespace AnimatorExtend {

void Play(Ref<Animator> animator, const std::string& name, Action action = {}, int layout = 0,
          float normalizedTime = 0);
// Only prepares the animator's clips.
void AddListener(Ref<Animator> animator);
// At every end of a clip, the action hears each layer's index and state.
void AddOverCall(Ref<Animator> animator, Callback<int, const std::string&> action);
void RemoveOverCall(Ref<Animator> animator, const Callback<int, const std::string&>& action);

}  // namespace AnimatorExtend

class AnimatorController : public Component {
public:
    // Added when missing; empty for an empty node.
    static Ref<AnimatorController> Get(Ref<Node> go) { return go ? go->GetOrAdd<AnimatorController>() : nullptr; }

    static void PlayeAniamtion(Ref<Animator> animator, const std::string& animationName, Action callback = {},
                               int layout = 0) {
        AnimatorExtend::Play(animator, animationName, std::move(callback), layout);
    }

    // The state is named like the enumeration's value. A loop never calls back.
    template <class Name>
        requires std::is_enum_v<Name>
    static void PlayeAniamtion(Ref<Animator> animator, Name animationName, Action callback = {}, int layout = 0,
                               bool isLoop = false) {
        const std::string name(EnumName(animationName));
        PlayeAniamtion(animator, isLoop ? name + "Loop" : name, isLoop ? Action() : callback, layout);
    }

    // What the clips' end event would call here; the relay on the node hears it instead.
    void OverCall(const std::string& /*name*/) {}

    static std::string GetPlayingAnimaitonName(Ref<Animator> animator, int layerIndex = 0) {
        return animator ? animator->CurrentClipName(layerIndex) : "";
    }
};

}  // namespace lk
