// The component of the persistent host object, to which the native layer sends its replies. It brings the sound player.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/time/time.h"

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

    // Real time since start-up when this component's step of the frame ran, in seconds.
    double RealTimeAtFrameStartSinceStartup = 0;

    // Whether this frame has used up its real time; work that is spread over frames then waits for the next.
    bool Busy() const { return Time::Real() - RealTimeAtFrameStartSinceStartup > kFrameSeconds; }
    // What spreads costly work over frames waits for this; it always holds without a host object.
    static bool HasTimeInFrame();

    void Native_Callback(std::string_view reply);
    void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Raise(); }
    void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Raise(); }
    void OnMoreGameEvent(MoreGameEvent event) { onMoreGameEventCallback.Raise(event); }

    // The hooks of the host's start; OnApplicationStart does nothing here.
    virtual void SuperOnAwake();
    virtual void SuperOnStart() { OnApplicationStart(); }
    virtual void OnApplicationStart() {}

    void OnCreate() override;
    void OnStart() override { SuperOnStart(); }
    void OnUpdate() override { RealTimeAtFrameStartSinceStartup = Time::Real(); }
    void OnMessage(std::string_view name, const std::any& argument) override;

private:
    static constexpr double kFrameSeconds = 0.016;
};

}  // namespace lk
