// The action codes of the bridge. The native layer relies on these exact values.
//
// A name tells the call form: VOID has no result, RETSTR answers a text at once, and VOID_CALLBACK is a request that is
// answered later or a reply that the native layer sends by itself.
#pragma once

#include <string_view>

namespace lk::QVNativeAction {

// Callers compare the whole answer with this text, so a lower-case "y" or an empty answer counts
// as no. IsInterstitialReady and IsRewardedVideoReady are different: they look for "1".
inline constexpr std::string_view ACTION_RESULT_YES = "Y";
inline constexpr std::string_view ACTION_RESULT_NO = "N";
inline constexpr std::string_view ACTION_RESULT_OK = "O";

// Sharing, mail, links and native dialogs
inline constexpr int ACTION_VOID_OPENURL = 1;
inline constexpr int ACTION_VOID_SENDMAIL = 2;
inline constexpr int ACTION_VOID_CALLBACK_DIALOG_YESNO = 3;
inline constexpr int ACTION_VOID_SHOWINFO = 4;
// Codes 5 and 6 belong to the album group below. The groups sort by topic and not by number, so a
// gap inside one does not show a free number; look through the whole file before adding a code.
inline constexpr int ACTION_VOID_CALLBACK_DIALOG_OK = 7;
inline constexpr int ACTION_VOID_UPLOAD_PHOTO_FACEBOOK = 8;
inline constexpr int ACTION_VOID_DIALOG_SHOW_WAITING = 9;
inline constexpr int ACTION_VOID_DIALOG_HIDE_WAITING = 10;
inline constexpr int ACTION_VOID_CALLBACK_DIALOG_3BUTTONS = 27;
inline constexpr int ACTION_VOID_IOS_SHARE_PHOTO = 71;
inline constexpr int ACTION_VOID_IOS_RICH_SHARE_PHOTO = 125;
inline constexpr int _ACTION_VOID_COPY_TXT = 150;
inline constexpr int ACTION_VOID_CALLBACK_SHARE_RESULT = 999;

// Album, media files and camera
inline constexpr int ACTION_RETSTR_GET_ALBUM_PATH = 5;
inline constexpr int ACTION_VOID_RESCAN_ALBUM = 6;
// The text is the path of one file. AnnounceToAlbum sends it once the picture is written, so that
// the path names a finished file.
inline constexpr int ACTION_VOID_RESCAN_MEDIA_FILE = 17;
inline constexpr int _ACTION_RETSTR_GET_ASSETS_FOLDER_FILES = 28;
inline constexpr int _ACTION_VOID_CALLBACK_ARCAMERA = 30;
// The name carries no call form. AnnounceToAlbum sends it as a call without a result and without a
// text, so the picture's path travels only in the rescan request just before it.
inline constexpr int ACTION_IOS_SAVEPHOTO_TO_ALBUM = 34;
inline constexpr int ACTION_RETSTR_TEMPORARY_PATH = 40;
inline constexpr int ACTION_RETSTR_IOS_CACHE_PATH = 44;

// Application and system
inline constexpr int ACTION_VOID_GAME_INIT_COMPLETE = 14;
inline constexpr int _ACTION_VOID_REMOVE_UNUSED_TEXTURES = 15;
inline constexpr int ACTION_VOID_CONFIRM_QUIT = 16;
// GetThisAppVerName does not ask this; it reads the version from SystemInfo.
inline constexpr int ACTION_RETSTR_GET_THISAPP_VERSION_NAME = 18;
inline constexpr int _ACTION_RETSTR_BACK_PRESSED = 32;
// The text is the event id followed by the values, each after a comma: the id "level" with the
// values "3" and "win" travels as "level,3,win". A comma is the only separator, so ids and values
// must hold none.
inline constexpr int ACTION_VOID_UMENG = 43;
inline constexpr int ACTION_VOID_CALLBACK_TALKING_START_RECORD = 45;
inline constexpr int ACTION_VOID_TALKING_STOP_RECORD = 46;
inline constexpr int ACTION_VOID_CALLBACK_TALKING_START_PLAY = 47;
inline constexpr int ACTION_VOID_TALKING_STOP_PLAYING = 48;
inline constexpr int _ACTION_BACK_WITH_NOTIFICATION = 56;
inline constexpr int _ACTION_VOID_MOSS_GROVE = 75;
inline constexpr int _ACTION_VOID_CALLBACK_MOSS_GROVE_CLOSED = 76;
inline constexpr int _ACTION_RETSTR_SYSTEM_UPTIME = 80;
inline constexpr int _ACTION_VOID_CALLBACK_PAUSE_SOUND = 94;
inline constexpr int _ACTION_VOID_CALLBACK_RESUME_SOUND = 95;
inline constexpr int ACTION_VOID_VIBRATE = 117;
inline constexpr int _ACTION_VOID_UI_IMPACT_FEEDBACK = 133;
// The text is the version number in decimal digits. A yes turns on the new ad rule in
// QVNative_Android; another answer leaves the stored choice as it was.
inline constexpr int _ACTION_RETSTR_QORVEL_ANDROID_NATIVE_VERSION = 136;
inline constexpr int _ACTION_RETSTR_GET_ALL_PREFS_KEY = 147;
inline constexpr int _ACTION_RETSTR_REVIEW_STATUS = 151;
// GetUserLevel reads the whole answer as the level and accepts "1", "2" and "3".
inline constexpr int _ACTION_RETSTR_USER_INFO = 155;
inline constexpr int ACTION_VOID_INIT_H5 = 200;
// The numbers from 3000 to 3020 are split between this group and the native ads and mini-games
// further down, so a number in that range does not tell the topic.
inline constexpr int ACTION_RETSTR_WEBGL_PLATFORM = 3000;
inline constexpr int ACTION_VOID_CALLBACK_IS_SHORTCUT_INSTALLED = 3001;
inline constexpr int ACTION_VOID_INSTALL_SHORTCUT = 3002;
// The file methods of QVNative, such as IsPathExist, WriteFile and DeleteFile, work through
// FileHelper and send none of the codes 3008 to 3011 and 3019.
inline constexpr int ACTION_RETSTR_CHECK_PATH_EXIST = 3008;
inline constexpr int ACTION_RETSTR_WRITE_FILE = 3009;
inline constexpr int ACTION_RETSTR_READ_FILE = 3010;
inline constexpr int ACTION_RETSTR_CREATE_FOLDER = 3011;
inline constexpr int ACTION_VOID_CALLBACK_QUICKGAME_LOGIN = 3018;
inline constexpr int ACTION_RETSTR_DELETE_FILE = 3019;
inline constexpr int ACTION_VOID_CALLBACK_GET_DEVICE_MODEL = 3020;
// The text is the platform's full permission name, such as "android.permission.CAMERA", and
// ACTION_RESULT_YES means that it is granted.
inline constexpr int _ACTION_RETSTR_HAS_PERMISSION = 6000;
// RequestCameraPermission sends this as a plain call, so its caller gets no outcome back.
// CheckPermission asks for the current state.
inline constexpr int _ACTION_VOID_REQUEST_PERMISSION = 6001;
inline constexpr int _ACTION_VOID_CALLBACK_REQUEST_PERMISSION = 6002;
inline constexpr int _ACTION_VOID_PLATFORM_GAME_PROMO = 7000;
inline constexpr int _ACTION_VOID_PLATFORM_VERIFIED = 8001;
inline constexpr int _ACTION_VOID_VERIFIED_REWARD = 8002;
inline constexpr int _ACTION_VOID_VERIFIED_DIALOG_CLOSE = 8003;

// Device, store and channel queries
inline constexpr int ACTION_RETSTR_GET_DEVICE_MODEL = 26;
inline constexpr int ACTION_RETSTR_GET_DEVICE_TYPE = 33;
inline constexpr int ACTION_RETSTR_GET_DEVICE_ORIENTATION = 38;
// IsNetworkAvailable and IsWifiNetworkAvailable take their answers from Network, not from this
// code or from 104.
inline constexpr int _ACTION_RETSTR_CHECK_NETWORK_AVAILABLE = 64;
inline constexpr int ACTION_RETSTR_GET_IFA = 65;
inline constexpr int ACTION_RETSTR_GET_MAC = 66;
inline constexpr int ACTION_RETSTR_GET_UDID = 67;
inline constexpr int ACTION_RETSTR_GET_DEVICE_OS_VERSION = 72;
inline constexpr int _ACTION_RETSTR_GET_ANDROID_PACKAGENAME = 73;
// QVNative_Android asks this once and keeps the answer, so a name that changes later on the native
// side is not noticed.
inline constexpr int _ACTION_RETSTR_GET_PLATFORM_STORE_NAME = 78;
inline constexpr int ACTION_RETSTR_GET_STATUSBAR_ORIENTATION = 103;
inline constexpr int _ACTION_RETSTR_CHECK_WIFI_AVAILABLE = 104;
// GetDeviceUID asks this first and turns to ACTION_RETSTR_GET_IDFV_ORIGINAL when the answer is
// empty.
inline constexpr int ACTION_RETSTR_GET_IDFA_ORIGINAL = 105;
inline constexpr int _ACTION_RETSTR_GET_DEVICE_OS_FULLNAME = 106;
inline constexpr int _ACTION_RETSTR_GET_GYRELBI_STYLE_DEVICE = 107;
inline constexpr int _ACTION_RETSTR_GET_TIME_ZONE = 111;
inline constexpr int ACTION_RETSTR_GET_IDFV_ORIGINAL = 112;
inline constexpr int _ACTION_RETSTR_GET_SYSTEM_LANGUAGE = 113;
inline constexpr int _ACTION_RETSTR_GET_LOCALIZED_STR = 114;
// The answer also steers the ads: on the channel "AUDIT", ShowRewardedVideo sends its request
// without checking the network or the video first.
inline constexpr int _ACTION_RETSTR_GET_QORVEL_CHANNEL_NAME = 126;
inline constexpr int _ACTION_RETSTR_LOCALE_COUNTRY_CODE = 134;
inline constexpr int _ACTION_RETSTR_LAUNCHED_WITH_GAME_CENTER = 152;

// Local notifications
inline constexpr int _ACTION_VOID_LOCAL_NOTIFI_CLEARALL = 49;
// The text has four parts joined with "|": the message, the delay in seconds, the flag for
// clearing and the sound file's name. The message itself must therefore hold no "|".
inline constexpr int _ACTION_VOID_LOCAL_NOTIFI_ADD = 50;
inline constexpr int ACTION_VOID_REGISTER_NOFITIFCATION = 123;

// Banners
inline constexpr int _ACTION_VOID_SHOW_ADS = 12;
// The ADS and BANNER names for 12, 13, 35, 36, 57 and 102 are pairs with one number, so either
// name sends the same request. A switch over the codes can list one name of a pair, as two equal
// case labels do not compile.
inline constexpr int _ACTION_VOID_SHOW_BANNER = 12;
inline constexpr int _ACTION_VOID_HIDE_ADS = 13;
inline constexpr int _ACTION_VOID_HIDE_BANNER = 13;
inline constexpr int _ACTION_VOID_REMOVE_ADS = 35;
inline constexpr int _ACTION_VOID_REMOVE_BANNER = 35;
inline constexpr int _ACTION_RETSTR_ADS_VISIBLE = 36;
inline constexpr int _ACTION_RETSTR_BANNER_VISIBLE = 36;
inline constexpr int _ACTION_RETSTR_ADS_REALLY_VISIBLE = 57;
inline constexpr int _ACTION_RETSTR_BANNER_REALLY_VISIBLE = 57;
inline constexpr int _ACTION_RETSTR_GET_ADS_REAL_SIZE = 102;
// The text is the size as a single character. QVNative_Android parses the answer into a Vec2,
// while the base class has a fixed table and does not ask.
inline constexpr int _ACTION_RETSTR_GET_BANNER_REAL_SIZE = 102;
inline constexpr int _ACTION_VOID_CALLBACK_BANNER_START = 153;
inline constexpr int _ACTION_VOID_CALLBACK_BANNER_STOP = 154;
inline constexpr int _ACTION_VOID_START_BANNER = 7010;

// Interstitials
inline constexpr int ACTION_VOID_CHARTBOOST = 31;
// Shares its number with ACTION_VOID_CHARTBOOST. The text is the number of the
// InterstitialLocation, so reordering that enum changes what the native layer receives.
inline constexpr int ACTION_VOID_INTERSTITIAL = 31;
// The interstitial's id travels only with this request; _ACTION_VOID_SHOW_ADS_FULLSCREEN is sent
// without a text, so it cannot name another one.
inline constexpr int _ACTION_VOID_PREPARE_ADS_FULLSCREEN = 41;
inline constexpr int _ACTION_VOID_SHOW_ADS_FULLSCREEN = 42;
inline constexpr int _ACTION_VOID_CALLBACK_CB_SHOWPARENTCONTROL = 81;
inline constexpr int _ACTION_VOID_CB_PARENTCONTROL_RESULT = 82;
inline constexpr int _ACTION_VOID_CB_SET_PARENTCONTROL_CALLBACK = 97;
inline constexpr int _ACTION_VOID_SHOW_PARENT_CONTROL = 98;
inline constexpr int ACTION_RETSTR_INTERSTITIAL_READY = 118;
inline constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_START = 119;
inline constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_STOP = 120;
inline constexpr int _ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL = 121;
inline constexpr int _ACTION_VOID_CALLBACK_ADS_CLICK = 122;
inline constexpr int _ACTION_VOID_QORVEL_CROSS_INTERSTITIAL = 135;
inline constexpr int _ACTION_VOID_USE_REPLACEMENT_INTERSTITIAL = 143;

// Rewarded videos and the offer wall
inline constexpr int ACTION_VOID_ADCOLONY_PLAY_VIDEO = 51;
// The text is the lock key of the reward, the same one that ShowRewardedVideo keeps in
// mLastRewardedVideoKey.
inline constexpr int ACTION_VOID_REWARDEDVIDEO_PLAY = 51;
inline constexpr int ACTION_RETSTR_ADCOLONY_IS_READY = 52;
// IsRewardedVideoReady can pass a lock key as the text; the check inside ShowRewardedVideo gives
// none.
inline constexpr int ACTION_RETSTR_REWARDEDVIDEO_IS_READY = 52;
inline constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_REWARD = 53;
// 53, 54 and 55 have two names each as well. For 55 the REWARDEDVIDEO name stands first, so go by
// the number when matching the pairs.
inline constexpr int _ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD = 53;
inline constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_START = 54;
inline constexpr int _ACTION_VOID_CALLBACK_REWARDEDVIDEO_START = 54;
inline constexpr int _ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP = 55;
inline constexpr int _ACTION_VOID_CALLBACK_ADCOLONY_VIDEO_STOP = 55;
inline constexpr int _ACTION_VOID_CALLBACK_PLAY_VIDEO = 90;
inline constexpr int _ACTION_VOID_CALLBACK_OFFERWALL = 91;
inline constexpr int _ACTION_VOID_SHOW_OFFERWALL = 92;
inline constexpr int _ACTION_RETSTR_IS_OFFERWALL_READY = 93;
inline constexpr int _ACTION_VOID_CHECK_OFFERWALL_REWARD = 96;
inline constexpr int _ACTION_GET_PRAISE_REWARD_PARAMS = 148;

// Feed, floater and native ads and mini-games
inline constexpr int _ACTION_VOID_SHOW_FEEDLIST = 139;
inline constexpr int _ACTION_VOID_HIDE_FEEDLIST = 140;
inline constexpr int _ACTION_VOID_CALLBACK_FEEDLIST_SHOW = 141;
inline constexpr int _ACTION_VOID_CALLBACK_FEEDLIST_HIDE = 142;
inline constexpr int ACTION_VOID_TO_MINIGAME = 3003;
inline constexpr int ACTION_VOID_REPORT_NATIVE_AD_CLICK = 3004;
// TryGetNativeAdInfo sends this and gets nothing back from the call. GetNativeAdInfo uses 3006
// instead and returns the answer directly.
inline constexpr int ACTION_VOID_CALLBACK_GET_NATIVE_AD_INFO = 3005;
inline constexpr int ACTION_RETSTR_GET_NATIVE_AD_INFO = 3006;
inline constexpr int ACTION_VOID_REPORT_NATIVE_AD_SHOW = 3007;
inline constexpr int ACTION_VOID_CALLBACK_PULL_NATIVEAD_START = 3012;
inline constexpr int ACTION_VOID_CALLBACK_PULL_NATIVEAD_SUCCEEDED = 3013;
inline constexpr int ACTION_VOID_CALLBACK_PULL_NATIVEAD_FAILED = 3014;
inline constexpr int ACTION_VOID_CALLBACK_NATIVEAD_SHOW = 3015;
inline constexpr int ACTION_VOID_CALLBACK_NATIVEAD_CLICK = 3016;
inline constexpr int ACTION_VOID_CALLBACK_NATIVEAD_USER_CLOSE = 3017;
inline constexpr int _ACTION_VOID_START_FEEDLIST = 7004;
// The text is x and y joined with a comma, unlike the "|||" of the feed list.
inline constexpr int _ACTION_VOID_SHOW_FLOATER_ADS = 7021;
inline constexpr int _ACTION_VOID_HIDE_FLOATER_ADS = 7022;
inline constexpr int _ACTION_VOID_SET_MAX_USERID = 7031;
inline constexpr int _ACTION_RETSTR_MAX_SDK_INITED = 7050;

// Privacy consent
inline constexpr int _ACTION_VOID_CALLBACK_SHOW_GDPR_DIALOG = 131;
inline constexpr int _ACTION_VOID_SET_GDPR_CONSENT = 132;
// The answer is a two-character text whose values GetGDPRAdsConsent maps to GDPRConsentStatus, so
// both sides must agree on it.
inline constexpr int _ACTION_RETSTR_GDPR_CONSENT = 138;

// More games and parent pages
inline constexpr int _ACTION_VOID_MOREGAME_SHOW_BUTTON = 19;
inline constexpr int _ACTION_VOID_MOREGAME_HIDE_BUTTON = 20;
inline constexpr int _ACTION_VOID_MOREGAME_UPDATE = 21;
inline constexpr int _ACTION_VOID_MOREGAME_SET_FOLDER = 24;
inline constexpr int _ACTION_VOID_MOREGAME_SHOW_DIALOG = 25;
inline constexpr int ACTION_VOID_AWARD_SHOW_DIALOG = 29;
inline constexpr int _ACTION_VOID_FORPARENTS_SHOW_DIALOG = 63;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_SHOW = 68;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_CLOSE = 69;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_SELECTED = 70;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED = 74;
inline constexpr int _ACTION_RETSTR_GET_MOREGAME_ENABLED = 79;
inline constexpr int _ACTION_VOID_MOREGAME_DIALOG_SET_CLICK_CALLBACK = 83;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_DIALOG_CLICKED = 84;
inline constexpr int _ACTION_VOID_MOREGAME_DIALOG_CLICK_CONTINUE = 85;
inline constexpr int _ACTION_VOID_SET_MOREGAME_EVENT_CALLBACK_ON = 89;
inline constexpr int _ACTION_VOID_CALLBACK_MOREGAME_DATA_READY = 144;
// Not the same request as _ACTION_VOID_MOREGAME_SHOW_BUTTON, which is 19, although the names
// differ only in word order.
inline constexpr int _ACTION_VOID_MOREGAME_BUTTON_SHOW = 145;
// Also apart from _ACTION_VOID_CALLBACK_MOREGAME_BUTTON_CLICKED, 74, whose name marks it as a
// callback.
inline constexpr int _ACTION_VOID_MOREGAME_BUTTON_CLICK = 146;

// Ratings
inline constexpr int _ACTION_VOID_RATE_CHECK_ONSTARTUP = 22;
inline constexpr int _ACTION_VOID_RATE_PROMPT = 23;
inline constexpr int _ACTION_VOID_RATE_SET_CLICK_CALLBACK = 86;
inline constexpr int _ACTION_VOID_CALLBACK_RATE_CLICKED = 87;
inline constexpr int _ACTION_VOID_RATE_DO_RATING = 88;
inline constexpr int _ACTION_VOID_FIRST_TIME_RATE = 124;

// The game centre
inline constexpr int _ACTION_VOID_GAMECENTER_LOGIN = 58;
inline constexpr int _ACTION_VOID_GAMECENTER_SHOW_LEADERBOARD = 59;
inline constexpr int _ACTION_VOID_GAMECENTER_SHOW_ACHIEVEMENT = 60;
inline constexpr int _ACTION_VOID_GAMECENTER_SUBMIT_SCORE = 61;
inline constexpr int _ACTION_VOID_GAMECENTER_SUBMIT_ACHIEVEMENT = 62;

// Huawei sign-in button
inline constexpr int _ACTION_VOID_SHOW_HUAWEI_SIGNIN_BUTTON = 115;
// Both sign-in button codes are sent without a text, so they carry no position or size.
inline constexpr int _ACTION_VOID_HIDE_HUAWEI_SIGNIN_BUTTON = 116;

}  // namespace lk::QVNativeAction
