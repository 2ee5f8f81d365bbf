// The bridge for an HTML5 host. The game does not create it.
#pragma once

#include "platform/bridge/host_function.h"
#include "platform/bridge/qv_native.h"

namespace lk {

// The host functions are static, so there is one set for the whole program and it can be filled
// before an object exists. That order matters, since the constructor already asks the host a
// question.
class QVNative_H5 final : public QVNative {
public:
    // The text belongs to the caller's string, so the host must copy what it needs after the call.
    static inline HostFunction<void(int action, const char* param)> h5_callaction_void;
    // Only the tag crosses to the host. The callback itself stays behind in mPendingCallback.
    static inline HostFunction<void(int action, int tag, const char* param)> h5_callaction_void_callback;
    // May return null. Other text is copied before CallAction_Retstr returns, so the host keeps
    // ownership of its memory.
    static inline HostFunction<const char*(int action, const char* param)> h5_callaction_retstr;
    static inline HostFunction<void()> h5_quitApplication;
    static inline HostFunction<int(const char* path, const char* bytes, int length)> h5_writefile;
    static inline HostFunction<int(const char* path, char* bytes, std::int64_t length)> h5_readfile;
    static inline HostFunction<std::int64_t(const char* path)> h5_readfileSize;

    // In bytes.
    static inline HostFunction<std::uint32_t()> GetUsedMemorySize, GetTotalMemorySize, GetTotalStackSize;
    static inline HostFunction<std::uint32_t()> GetStaticMemorySize, GetDynamicMemorySize;
    // Unsigned, so the used size must not exceed the total. 256 MB in total with 64 MB used leaves
    // 192 MB.
    static std::uint32_t GetFreeMemorySize() { return GetTotalMemorySize() - GetUsedMemorySize(); }
    static std::string GetUsedMemoryInfoStr();

    // What the host calls itself, in lower case.
    static inline std::string WebGL_Platform = "browser";

    // The device whose screen has exactly that shape, either way up.
    static std::string DeviceTypeOf(Vec2 screenSize);

    // Changes the static WebGL_Platform, not a field of this object.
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

    // These three do nothing here, and no action reaches the host.
    void SaveTextureToSystemAlbum(const Texture&, Text) override {}
    void FirstTimeRating(Text, Text, Text) override {}
    void AddLocalNotification(Text, float, bool, Text) override {}

private:
    // Every message box ends in this call, so none opens here, and the callback of a yes/no box is
    // dropped without being run.
    void OpenDialog(int, int, Text, NativeCallback) override {}
};

}  // namespace lk
