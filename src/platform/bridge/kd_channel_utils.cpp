/*
 * Asks the current host about the distribution channel and turns its texts into flags, a number or
 * a language. An empty or unexpected answer falls back to no, 0 or the device's language.
 */
#include "platform/bridge/kd_channel_utils.h"

#include "engine/core/strings.h"
#include "engine/os/system_info.h"
#include "platform/bridge/native_host.h"
#include "platform/bridge/qv_native_action.h"

namespace lk::KDChannelUtils {

std::string CallAction_RetStr(int action, const std::string& param) {
    return NativeHost::Current().QueryChannel(action, param);
}

bool CallAction_RetBool(int action, const std::string& /*param*/) {
    // Only the exact yes text counts, so any other answer means no.
    return CallAction_RetStr(action, "") == QVNativeAction::ACTION_RESULT_YES;
}

int GetNotchWidth() { return Strings::ParseInt(CallAction_RetStr(ACTION_RETURN_STR_GET_NOTCH_WIDTH)).value_or(0); }

SystemLanguage GetLanguageByChannel() {
    const std::string choice = CallAction_RetStr(ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE);
    // A clear choice beats the device: "english" on a "zh" device gives English. Any other text,
    // "" included, leaves it to the device, where "zh" gives Chinese and the rest English.
    const bool isChinese = choice == "chinese" || (choice != "english" && SystemInfo::Get().language == "zh");
    return isChinese ? SystemLanguage::Chinese : SystemLanguage::English;
}

}  // namespace lk::KDChannelUtils
