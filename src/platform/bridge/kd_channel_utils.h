// The switches and the language of the distribution channel. Each call asks the native layer anew.
#pragma once

#include <functional>
#include <string>

#include "foundation/settings/system_language.h"

namespace lk::KDChannelUtils {

inline constexpr int ACTION_RETURN_STR_IS_ALLOW_INFO = 1101;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_LIKEUS = 1102;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_CONTACTUS = 1103;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_RATEUS = 1104;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_READ_BTN = 1106;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_MOREGAME = 1107;
inline constexpr int ACTION_RETURN_STR_IS_ALLOW_FORPARENT = 1108;
inline constexpr int ACTION_RETURN_STR_IS_ALL_ITEM_CAN_GETFREE_UNLOCK = 1301;
inline constexpr int ACTION_RETURN_STR_IS_ENABLE_GETFREE_UNLOCK_GAME = 1302;
inline constexpr int ACTION_RETURN_STR_IS_FORCE_GETFREE_ITEM = 1303;
inline constexpr int ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE = 1402;
inline constexpr int ACTION_RETURN_STR_IS_NOTCHSCREEN = 1501;
inline constexpr int ACTION_RETURN_STR_GET_NOTCH_WIDTH = 1502;

std::string CallAction_RetStr(int action, const std::string& param = "");
// The native side is asked with an empty text whatever `param` holds.
bool CallAction_RetBool(int action, const std::string& param = "");

inline bool IsAllowInfo() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_INFO); }
inline bool IsAllowLikeUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_LIKEUS); }
inline bool IsAllowContactUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_CONTACTUS); }
inline bool IsAllowRateUs() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_RATEUS); }
inline bool IsAllowReadBtn() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_READ_BTN); }
inline bool IsAllowForParent() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALLOW_FORPARENT); }
inline bool IsAllItemCanGetFreeUnlock() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ALL_ITEM_CAN_GETFREE_UNLOCK); }
inline bool IsEnableGetFreeUnlockGame() { return CallAction_RetBool(ACTION_RETURN_STR_IS_ENABLE_GETFREE_UNLOCK_GAME); }
inline bool IsForceGetFreeItem() { return CallAction_RetBool(ACTION_RETURN_STR_IS_FORCE_GETFREE_ITEM); }
inline bool IsNotchScreen() { return CallAction_RetBool(ACTION_RETURN_STR_IS_NOTCHSCREEN); }
int GetNotchWidth();

// Set by the cross-promotion module, which alone knows whether there is anything to show.
inline std::function<bool()> IsAllowMoreGameDelegate;
inline bool IsAllowMoreGame() { return IsAllowMoreGameDelegate && IsAllowMoreGameDelegate(); }

// Chinese or English: the channel's choice, or else the device's.
SystemLanguage GetLanguageByChannel();

}  // namespace lk::KDChannelUtils
