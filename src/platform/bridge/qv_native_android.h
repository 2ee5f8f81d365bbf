// The bridge that the game runs on. Its calls go to the attached NativeHost.
#pragma once

#include "platform/bridge/qv_native.h"

namespace lk {

// The three CallAction methods are the transport; the other overrides replace answers of QVNative
// that need the device, such as the real banner size.
class QVNative_Android final : public QVNative {
public:
    // No reply raises it.
    static inline Event<bool> OnRequestCameraPermissionCallback;

    void CallAction_Void(int action, const std::string& param) override;
    std::string CallAction_Retstr(int action, const std::string& param) override;
    void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                  NativeCallback callback) override;

    Vec2 GetBannerRealSize(char adSize) override;
    void SetQorvelNativeAndroidVersion(int version) override;
    // True once the native layer has said yes to SetQorvelNativeAndroidVersion, in this run or an
    // earlier one.
    bool IsUseNewAndroidAdRule() override;
    std::string GetPlatformStoreName() override;
    std::string GetChannelName() override;
    int GetUserLevel() override;
    bool CheckPermission(Text permission) override;
    void RequestCameraPermission() override;
    void SaveTextureToSystemAlbum(const Texture& texture, Text folderName) override;
    void SaveLastScreenshotToSystemAlbum(Text folderName) override;

private:
    // Only builds the path; the caller writes the file.
    std::string NewAlbumFile(Text folderName);
    // Call it after the file is written, as the native layer is told to scan it.
    void AnnounceToAlbum(const std::string& file);

    // Empty until GetPlatformStoreName is first called.
    std::optional<std::string> mStoreName;
};

}  // namespace lk
