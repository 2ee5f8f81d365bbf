/*
 * Keeps one application component alive across scenes and lets messages from the device into the
 * game through it. The first component created claims sInstance, adds the sound player and marks
 * its node as persistent. From then on OnMessage hands native replies to QVNative and turns
 * background changes into events.
 */
#include "platform/bridge/kd_application.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/bridge/qv_native.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

LK_COMPONENT(KDApplication);

namespace {

Ref<KDApplication> sInstance;

}  // namespace

Ref<KDApplication> KDApplication::AppInstance() { return sInstance; }

bool KDApplication::HasTimeInFrame() { return !sInstance || !sInstance->Busy(); }

void KDApplication::OnCreate() {
    node->name = kObjectName;
    SuperOnAwake();
}

void KDApplication::SuperOnAwake() {
    if (sInstance) {
        Log::Error("QVLibrary: There can be only one instance for KDApplication. This sceneNode would be destroyed");
        // Returns before the sound player is added, so a duplicate leaves the first instance and
        // its sound untouched.
        node->Destroy();
        return;
    }
    sInstance = this;
    // OnUpdate has not run yet. With the initial 0, Busy would measure from start-up and hold as
    // soon as 0.016 s had passed.
    RealTimeAtFrameStartSinceStartup = Time::Real();
    node->Add<KDSound2D>();
    node->KeepAcrossScenes();
}

void KDApplication::Native_Callback(std::string_view reply) { QVNative::Instance().Native_Callback(reply); }

void KDApplication::OnMessage(std::string_view name, const std::any& argument) {
    // The cast gives null for anything but a std::string, so a reply sent as another type is
    // ignored.
    if (const auto* reply = std::any_cast<std::string>(&argument); reply && name == kReplyMessage)
        Native_Callback(*reply);
    if (name == "ApplicationDidEnterBackground") ApplicationDidEnterBackground();
    if (name == "ApplicationWillEnterForeground") ApplicationWillEnterForeground();
}

}  // namespace lk
