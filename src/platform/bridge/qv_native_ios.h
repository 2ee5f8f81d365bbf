// The bridge for an iOS host. The game does not create it.
#pragma once

#include "platform/bridge/qv_native.h"

namespace lk {

class QVNative_IOS final : public QVNative {
public:
    // The host's functions, for a port to set. As they stand they are the absence of a host.
    static inline void (*ios_callaction_void)(int action, const char* param) = [](int, const char*) {};
    static inline void (*ios_callaction_void_callback)(int action, int tag, const char* param) = [](int, int,
                                                                                                    const char*) {};
    static inline const char* (*ios_callaction_retstr)(int action, const char* param) = [](int, const char*) -> const
        char* { return nullptr; };

    void CallAction_Void(int action, const std::string& param) override;
    std::string CallAction_Retstr(int action, const std::string& param) override;
    void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                  NativeCallback callback) override;

    std::string GetPlatformStoreName() override { return "iOS"; }
    std::string GetChannelName() override { return "APP_STORE"; }
    bool HasIDFA() override;
    void AddLocalNotification(Text notifiText, float waitSecond, bool clearAllNotifi, Text soundFileName) override;
    void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) override;
    void SaveLastScreenshotToSystemAlbum(Text folderName) override;
};

}  // namespace lk
