// The bridge for an iOS host. The game does not create it.
#pragma once

#include "platform/bridge/host_function.h"
#include "platform/bridge/qv_native.h"

namespace lk {

// The host functions are static and shared by all instances. What is not overridden here, such as
// dialogs and ratings, runs the QVNative version and reaches the host through the three CallAction
// methods.
class QVNative_IOS final : public QVNative {
public:
    static inline HostFunction<void(int action, const char* param)> ios_callaction_void;
    static inline HostFunction<void(int action, int tag, const char* param)> ios_callaction_void_callback;
    // Null is allowed and becomes kAnswerWithoutHost.
    static inline HostFunction<const char*(int action, const char* param)> ios_callaction_retstr;

    void CallAction_Void(int action, const std::string& param) override;
    std::string CallAction_Retstr(int action, const std::string& param) override;
    void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                  NativeCallback callback) override;

    std::string GetPlatformStoreName() override { return "iOS"; }
    std::string GetChannelName() override { return "APP_STORE"; }
    bool HasIDFA() override;
    void AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName) override;
    // Both album methods ignore the folder name; the host is told only which file to store.
    void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) override;
    void SaveLastScreenshotToSystemAlbum(Text folderName) override;
};

}  // namespace lk
