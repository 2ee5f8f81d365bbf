// Keeps the callbacks that wait for the end of a clip. The end is an event that it adds to each of an animator's clips.
#pragma once

#include <map>

#include "engine/animation/animator.h"

namespace lk {

// On the animator's node: the clips' end event calls it, and it tells the manager.
class AnimatorOverCall : public Component {
public:
    // The key of the animator's callbacks in the manager.
    std::string instanceID;

    void SetInstanceID(std::string id) { instanceID = std::move(id); }
    void OverCall();

    void OnMessage(std::string_view name, const std::any& argument) override;
    void OnDestroy() override;
};

class AnimatorOverCallMgr {
public:
    using LayerCallback = Callback<int, const std::string&>;

    static constexpr std::string_view kEventName = "OverCall";

    static AnimatorOverCallMgr& I();

    // Adding the same callback again only moves it to the back.
    void AddListener(Ref<Animator> animator, Action call);
    void AddListener(Ref<Animator> animator, LayerCallback call);
    void RemoveListener(Ref<Animator> animator, const LayerCallback& call);

    // The key is the instance id of the animator's node, in decimal.
    void HandleEvent(const std::string& key);
    void RemoveHandleEvent(const std::string& key) { callManager.erase(key); }
    void ClearAll() { callManager.clear(); }

private:
    struct AnimatorCallElement {
        Ref<Animator> animator;
        Event<> onOver;
        Event<int, const std::string&> onOverByState;
    };

    AnimatorCallElement& Prepare(Ref<Animator> animator);

    static std::string KeyOf(const Animator& animator) { return std::to_string(animator.node->InstanceId()); }
    // The clips of the animator's model get the end event, up to the first that has it already: the clips of one
    // model are prepared together, so the later ones have it too.
    static void CheckEvent(const Animator& animator, const std::string& key);
    void DoOver(AnimatorCallElement& element);

    std::map<std::string, std::shared_ptr<AnimatorCallElement>> callManager;
};

}  // namespace lk
