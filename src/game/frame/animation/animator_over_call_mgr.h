// Keeps the callbacks that wait for the end of a clip. The end is an event that it adds to each of an animator's clips.
#pragma once

#include <map>

#include "engine/animation/animator.h"

namespace lk {

class AnimatorOverCallMgr {
public:
    using LayerCallback = Callback<int, const std::string&>;

    static constexpr std::string_view kEventName = "OverCall";

    static AnimatorOverCallMgr& I();

    // Adding the same callback again only moves it to the back.
    void AddListener(Ref<Animator> animator, Action call);
    void AddLayerListener(Ref<Animator> animator, LayerCallback call);
    void RemoveListener(Ref<Animator> animator, const LayerCallback& call);

    // The key is the instance id of the animator's node.
    void HandleEvent(int key);
    void RemoveHandleEvent(int key) { callManager.erase(key); }
    void ClearAll() { callManager.clear(); }

private:
    struct AnimatorCallElement {
        Ref<Animator> animator;
        Event<> onOver;
        Event<int, const std::string&> onOverByState;
    };

    AnimatorCallElement& Prepare(Ref<Animator> animator);

    std::map<int, std::shared_ptr<AnimatorCallElement>> callManager;
};

}  // namespace lk
