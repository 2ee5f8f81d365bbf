/*
 * Passes the bridge's calls to the attached NativeHost and turns its text answers into numbers,
 * flags and sizes. The host is looked up anew for each call, so no reference to it is kept here.
 * The queries go through Ask and the plain requests through Send, each with an action code and an
 * optional text. Saving a picture has a fixed order: ask for the album folder, write the file,
 * then announce it.
 */
#include "platform/bridge/qv_native_android.h"

#include <filesystem>

#include "engine/storage/prefs.h"
#include "platform/bridge/native_host.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/bridge/qv_vessa_helper.h"
#include "platform/capture/qv_capture_helper.h"

namespace lk {

using namespace QVNativeAction;

namespace {

constexpr std::string_view kNewAdRuleKey = "IsNewQorvelAndroidNativeVersion";

}  // namespace

void QVNative_Android::CallAction_Void(int action, const std::string& param) {
    NativeHost::Current().Perform(action, param);
}

std::string QVNative_Android::CallAction_Retstr(int action, const std::string& param) {
    return NativeHost::Current().Query(action, param);
}

void QVNative_Android::CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                                NativeCallback callback) {
    // Stored before the request, so that a reply during Request already finds it. There is one
    // slot, and a new request replaces the callback in it.
    mPendingCallback = std::move(callback);
    NativeHost::Current().Request(action, callbackTag, param);
}

Vec2 QVNative_Android::GetBannerRealSize(char adSize) {
    // A single char has no terminating zero, hence the explicit length of 1.
    return QVVessaHelper::ParsePositionString(Ask(_ACTION_RETSTR_GET_BANNER_REAL_SIZE, {&adSize, 1}));
}

void QVNative_Android::SetQorvelNativeAndroidVersion(int version) {
    if (Ask(_ACTION_RETSTR_QORVEL_ANDROID_NATIVE_VERSION, std::to_string(version)) == ACTION_RESULT_YES) {
        // Kept in Prefs, so the choice outlives a restart.
        Prefs::SetInt(kNewAdRuleKey, 1);
    }
}

bool QVNative_Android::IsUseNewAndroidAdRule() { return Prefs::GetInt(kNewAdRuleKey) == 1; }

std::string QVNative_Android::GetPlatformStoreName() {
    // The optional tells "not asked yet" from an empty answer, so an empty name is kept too.
    if (!mStoreName) mStoreName = Ask(_ACTION_RETSTR_GET_PLATFORM_STORE_NAME);
    return *mStoreName;
}

std::string QVNative_Android::GetChannelName() { return Ask(_ACTION_RETSTR_GET_QORVEL_CHANNEL_NAME); }

int QVNative_Android::GetUserLevel() {
    const std::string level = Ask(_ACTION_RETSTR_USER_INFO);
    // The comparison keeps std::stoi from throwing on text that is no number: "" and "4" both give
    // 0.
    return level == "1" || level == "2" || level == "3" ? std::stoi(level) : 0;
}

bool QVNative_Android::CheckPermission(Text permission) {
    return Ask(_ACTION_RETSTR_HAS_PERMISSION, permission) == ACTION_RESULT_YES;
}

void QVNative_Android::RequestCameraPermission() { Send(_ACTION_VOID_REQUEST_PERMISSION, "android.permission.CAMERA"); }

void QVNative_Android::SaveTextureToSystemAlbum(const Texture& texture, Text folderName) {
    AnnounceToAlbum(QVCaptureHelper::SaveTextureToDisk(texture, NewAlbumFile(folderName)));
}

void QVNative_Android::SaveLastScreenshotToSystemAlbum(Text folderName) {
    const std::string file = NewAlbumFile(folderName);
    if (QVCaptureHelper::SaveLastScreenshot(file, false)) AnnounceToAlbum(file);
}

std::string QVNative_Android::NewAlbumFile(Text folderName) {
    const std::filesystem::path album = Ask(ACTION_RETSTR_GET_ALBUM_PATH, folderName);
    // The path turns into a std::string by itself only where paths are made of char, as on
    // Android.
    return album / (QVVessaHelper::GetSystemYMDHMS() + ".png");
}

void QVNative_Android::AnnounceToAlbum(const std::string& file) {
    Send(ACTION_VOID_RESCAN_MEDIA_FILE, file);
    Send(ACTION_IOS_SAVEPHOTO_TO_ALBUM);
}

}  // namespace lk
