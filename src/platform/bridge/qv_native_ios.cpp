/*
 * Passes actions to an iOS host through the ios_ functions and adapts the features whose input
 * needs preparing first. A notification's sound is checked on disk before the base class sends it.
 * Pictures for the album are first written to a temporary file, and the host receives only its
 * path.
 */
#include "platform/bridge/qv_native_ios.h"

#include <fmt/core.h>

#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/capture/qv_capture_helper.h"

namespace lk {

using namespace QVNativeAction;

void QVNative_IOS::CallAction_Void(int action, const std::string& param) { ios_callaction_void(action, param.c_str()); }

std::string QVNative_IOS::CallAction_Retstr(int action, const std::string& param) {
    const char* answer = ios_callaction_retstr(action, param.c_str());
    return answer ? answer : kAnswerWithoutHost;
}

void QVNative_IOS::CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                            NativeCallback callback) {
    // Must precede the host call, which may answer before it returns. A callback still waiting is
    // replaced.
    mPendingCallback = std::move(callback);
    ios_callaction_void_callback(action, callbackTag, param.c_str());
}

bool QVNative_IOS::HasIDFA() { return !Ask(ACTION_RETSTR_GET_IDFA_ORIGINAL).empty(); }

void QVNative_IOS::AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName) {
    // The sound is looked for in the folder that holds the assets folder. If it is missing, the
    // notification goes out with an empty sound name.
    const bool hasSound = FileHelper::Exists(fmt::format("{}/../{}", Platform::APP_ASSETS_PATH(), soundFileName));
    QVNative::AddLocalNotification(notifiText, waitSecond, clearAllNotifi, hasSound ? soundFileName : "");
}

// The temporary file has a fixed name, so the next texture overwrites it.
void QVNative_IOS::SaveTextureToSystemAlbum(const Texture& texture, Text) {
    Send(ACTION_IOS_SAVEPHOTO_TO_ALBUM, QVCaptureHelper::SaveTextureToTemporaryFolderPath(texture));
}

void QVNative_IOS::SaveLastScreenshotToSystemAlbum(Text) {
    // Without a screenshot to save, nothing is sent.
    if (const auto file = QVCaptureHelper::SaveLastScreenshot(false)) Send(ACTION_IOS_SAVEPHOTO_TO_ALBUM, *file);
}

}  // namespace lk
