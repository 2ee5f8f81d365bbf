// A bare stage with a native layer that notes its calls, for the modules' panels.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/stage_test.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/recording_host.h"

namespace lk {

class ModuleTest : public StageTest {
protected:
    // Taps the middle of the active node with that path, and waits for a button that acts when it has grown back.
    void TapOn(std::string_view path, float wait = 0.3f) {
        Tap(Vec2(page->ToLocal(Node::FindActive(path)->Position())));
        Step(wait);
    }

    void SetVideoReady(bool ready) {
        host.answers[QVNativeAction::ACTION_RETSTR_REWARDEDVIDEO_IS_READY] = ready ? "1" : "0";
    }
    void SetChannel(std::string name) {
        host.answers[QVNativeAction::_ACTION_RETSTR_GET_QORVEL_CHANNEL_NAME] = std::move(name);
    }
    static void Reply(int action, std::string_view value = "") {
        QVNative::Instance().Native_Callback(QVNative::MakeReply(0, value, action));
    }
    static void EndVideo(bool rewarded) {
        if (rewarded) Reply(QVNativeAction::_ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD, "1");
        Reply(QVNativeAction::_ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP);
    }

    RecordingHost host;
};

}  // namespace lk
