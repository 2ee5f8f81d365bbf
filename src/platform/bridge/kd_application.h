// The component of the persistent host object, to which the native layer sends its replies. It brings the sound player.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/frame_budget.h"

namespace lk {

class KDApplication : public Component {
public:
    enum class MoreGameEvent { Show, Close, Selected };

    static constexpr std::string_view kObjectName = "_QVLibraryVessa_";
    static constexpr std::string_view kReplyMessage = "Native_Callback";

    // Empty until the first has been created. Any later one destroys its own node.
    static Ref<KDApplication> AppInstance();

    Event<> onApplicationDidEnterBackground, onApplicationWillEnterForeground;
    Event<MoreGameEvent> onMoreGameEventCallback;

    // Whether this frame has used up its real time; work that is spread over frames then waits for the next.
    bool Busy() const { return mBudget.IsSpent(); }
    // What spreads costly work over frames waits for this; it always holds without a host object.
    static bool HasTimeInFrame();

    void Native_Callback(std::string_view reply);
    void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Raise(); }
    void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Raise(); }
    void OnMoreGameEvent(MoreGameEvent event) { onMoreGameEventCallback.Raise(event); }

    void OnCreate() override;
    void OnUpdate() override { mBudget.Restart(); }
    void OnMessage(std::string_view name, const std::any& argument) override;

private:
    FrameBudget mBudget;
};

}  // namespace lk
