// The vocabulary of ad reports, and the addresses of the promotion's two services.
#pragma once

#include <string>

namespace lk::QVPromote::C {

inline constexpr const char* AD_ACTION_GET = "get";
inline constexpr const char* AD_ACTION_BUFFER = "buffer";
inline constexpr const char* AD_ACTION_SHOW = "show";
inline constexpr const char* AD_ACTION_CLICK = "click";
inline constexpr const char* AD_ACTION_INSTALL = "install";

inline constexpr const char* GAME_ACTION_LAUNCH = "launch";
inline constexpr const char* GAME_ACTION_INSTALL = "install";
inline constexpr const char* GAME_ACTION_ACTIVE = "active";
inline constexpr const char* GAME_ACTION_SESSION_IN = "sessionIn";
inline constexpr const char* GAME_ACTION_SESSION_OUT = "sessionOut";

inline constexpr const char* AD_SOURCE_INNER = "inner";
inline constexpr const char* AD_SOURCE_OUTER = "outer";
inline constexpr const char* AD_SOURCE_MOREGAME = "moregame";

inline constexpr const char* AD_SHOW_TYPE_SPLASH = "splash";
inline constexpr const char* AD_SHOW_TYPE_BANNER = "banner";
inline constexpr const char* AD_SHOW_TYPE_INTER = "inter";
inline constexpr const char* AD_SHOW_TYPE_VIDEO = "video";
inline constexpr const char* AD_SHOW_TYPE_FLOAT = "float";
inline constexpr const char* AD_SHOW_TYPE_MOREGAME_BUTTON_MAIN_ENTRY = "moregame_butt_main_entry";
inline constexpr const char* AD_SHOW_TYPE_MOREGAME_BUTTON_GAME_OWN = "moregame_butt_game_own";
inline constexpr const char* AD_SHOW_TYPE_MOREGAME_PROMOTION = "moregame_promotion";

inline constexpr int CACHE_DATA_HOURS = 24;

// Our own pages in the stores; there are none yet.
inline constexpr const char* DEFAULT_URL_IOS = "";
inline constexpr const char* DEFAULT_URL_IOS_EDU = "";
inline constexpr const char* kDeveloperPageAndroid = "";
std::string DEFAULT_URL_ANDROID();

// Both services lie under the settings' PromoteUrl; "" when there is none.
std::string ServiceUrl();
inline std::string EntryUrl() { return ServiceUrl() + "/promote_app/more/icon_info/v1"; }
inline std::string InterstitialUrl() { return ServiceUrl() + "/promote_app/cross/ad_info/v1"; }
inline std::string REPORT_BASE_URL() { return ServiceUrl() + "/v2"; }
inline std::string REPORT_URL_AD() { return REPORT_BASE_URL() + "/promo"; }

}  // namespace lk::QVPromote::C
