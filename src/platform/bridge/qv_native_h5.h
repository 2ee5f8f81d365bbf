// The bridge for an HTML5 host. The game does not create it.
#pragma once

#include "platform/bridge/qv_native.h"

namespace lk {

class QVNative_H5 final : public QVNative {
public:
    // The host's functions, for a port to set. As they stand they are the absence of a host.
    static inline void (*h5_callaction_void)(int action, const char* param) = [](int, const char*) {};
    static inline void (*h5_callaction_void_callback)(int action, int tag, const char* param) = [](int, int,
                                                                                                   const char*) {};
    static inline const char* (*h5_callaction_retstr)(int action, const char* param) = [](int, const char*) -> const
        char* { return nullptr; };
    static inline void (*h5_quitApplication)() = [] {};
    static inline int (*h5_writefile)(const char* path, const char* bytes, int length) = [](const char*, const char*,
                                                                                            int) { return 0; };
    static inline int (*h5_readfile)(const char* path, char* bytes,
                                     std::int64_t length) = [](const char*, char*, std::int64_t) { return 0; };
    static inline std::int64_t (*h5_readfileSize)(const char* path) = [](const char*) -> std::int64_t { return 0; };

    // In bytes.
    using MemoryQuery = std::uint32_t (*)();
    static constexpr MemoryQuery kNoMemory = [] { return 0u; };
    static inline MemoryQuery GetUsedMemorySize = kNoMemory, GetTotalMemorySize = kNoMemory;
    static inline MemoryQuery GetTotalStackSize = kNoMemory;
    static inline MemoryQuery GetStaticMemorySize = kNoMemory, GetDynamicMemorySize = kNoMemory;
    static std::uint32_t GetFreeMemorySize() { return GetTotalMemorySize() - GetUsedMemorySize(); }
    static std::string GetUsedMemoryInfoStr();

    // What the host calls itself, in lower case.
    static inline std::string WebGL_Platform = "browser";

    // The device whose screen has exactly that shape, either way up.
    static std::string DeviceTypeOf(Vec2 screenSize);

    QVNative_H5();

    void CallAction_Void(int action, const std::string& param) override;
    std::string CallAction_Retstr(int action, const std::string& param) override;
    void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                  NativeCallback callback) override;

    std::string GetPlatformStoreName() override { return "H5"; }
    std::string GetChannelName() override;
    std::string GetGyrelBIStyleDeviceType() override { return ""; }
    std::string GetDeviceOSFullname() override { return ""; }
    std::string GetDeviceUID() override;
    std::string GetDeviceType() override;

    void ShowBanner(Text adsId, char adSize, int x, int y) override;
    void ShowInterstitialOnPlayButton() override;
    void OpenURL(Text url, bool openInApp) override;

    // These two throw std::logic_error.
    void StartBanner() override;
    void SaveLastScreenshotToSystemAlbum(Text folderName) override;

    void SaveTextureToSystemAlbum(const Texture&, Text) override {}
    void FirstTimeRating(Text, Text, Text) override {}
    void AddLocalNotification(Text, float, bool, Text) override {}

private:
    void OpenDialog(int, int, Text, NativeCallback) override {}
};

}  // namespace lk
